// Zeilen: where a number and its groups break into matching rows.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <limits>

namespace trelbin {

// The rows after the first, each by the group it begins with and the characters other
// than spaces in front of it. Empty: all on one row.
struct TZeilen {
  QList<int> ErsteGruppen;
  QList<int> Zeichen;
};

// A group of a grouped text: where the spaces in front of it begin (`Vorne`), its first
// character and the one behind it, and the characters other than spaces before it.
struct TGruppe {
  qsizetype Vorne, Anfang, Ende;
  int ZeichenDavor;
};

// The groups of a grouped text (the groups themselves or their shape), in their order.
QList<TGruppe> GruppenBereiche(const QString& text);

// Rows of whole groups for a grouped text, each at most `platz` wide by `breite`; a group
// wider than that stands on a row of its own. A row begins with the spaces in front of its
// first group, as the first row does. Past `hoechstens` rows it stops, at one row more:
// enough to know that they are more.
TZeilen Zeilen(const QString& zerlegt, const std::function<int(const QString&)>& breite, int platz,
               int hoechstens = std::numeric_limits<int>::max());

// Where those rows begin in a text of the same groups (the groups themselves or their shape).
QList<qsizetype> GruppenAnfaenge(const QString& text, const QList<int>& gruppen);

// Where they begin in a text without the groups' spaces (the number, or what the user
// typed): at the character that follows so many others, after any spaces typed before it.
QList<qsizetype> ZeichenAnfaenge(const QString& text, const QList<int>& zeichen);

}  // namespace trelbin
