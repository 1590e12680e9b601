// Zeilen: groups filled into rows from the front, one row after another.
#include "app/anzeige/Zeilen.h"

namespace trelbin {

// Splits text at spaces into groups, fills them greedily into rows, and finds those row starts
// again in other texts. One scan serves both the filling and the lookup by group number. The
// lookup by character count passes over spaces, so it needs no matching groups.
QList<TGruppe> GruppenBereiche(const QString& text) {
  QList<TGruppe> gruppen;
  int zeichen = 0;
  qsizetype vorne = 0;
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] == u' ') {
      ++i;
      continue;
    }
    qsizetype ende = i;
    while (ende < text.size() && text[ende] != u' ') ++ende;
    gruppen.append({vorne, i, ende, zeichen});
    zeichen += static_cast<int>(ende - i);
    vorne = i = ende;
  }
  return gruppen;
}

TZeilen Zeilen(const QString& zerlegt, const std::function<int(const QString&)>& breite, int platz,
               int hoechstens) {
  TZeilen zeilen;
  const QList<TGruppe> gruppen = GruppenBereiche(zerlegt);
  qsizetype zeile = 0;  // where the row being filled begins
  for (qsizetype k = 0; k < gruppen.size() && zeilen.ErsteGruppen.size() < hoechstens; ++k) {
    const TGruppe& g = gruppen[k];
    // A row's first group has Vorne equal to zeile, so it stays there however wide it is, and
    // group 0 is never listed.
    if (g.Vorne > zeile && breite(zerlegt.mid(zeile, g.Ende - zeile)) > platz) {
      zeilen.ErsteGruppen.append(static_cast<int>(k));
      zeilen.Zeichen.append(g.ZeichenDavor);
      zeile = g.Vorne;
    }
  }
  return zeilen;
}

QList<qsizetype> GruppenAnfaenge(const QString& text, const QList<int>& gruppen) {
  const QList<TGruppe> alle = GruppenBereiche(text);
  QList<qsizetype> anfaenge;
  for (const int k : gruppen)
    if (k > 0 && k < alle.size()) anfaenge.append(alle[k].Vorne);
  return anfaenge;
}

QList<qsizetype> ZeichenAnfaenge(const QString& text, const QList<int>& zeichen) {
  QList<qsizetype> anfaenge;
  qsizetype i = 0;
  int gezaehlt = 0;
  for (const int bis : zeichen) {
    // i and gezaehlt carry over between entries, so zeichen must be in ascending order. For 2 in
    // "12 345" the walk also passes the space and stops at index 3.
    while (i < text.size() && (gezaehlt < bis || text[i] == u' ')) {
      if (text[i] != u' ') ++gezaehlt;
      ++i;
    }
    if (i >= text.size()) break;
    anfaenge.append(i);
  }
  return anfaenge;
}

}  // namespace trelbin
