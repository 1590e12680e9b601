// Vorlesetext: the texts a voice is given to read a grouped number aloud, one per group.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>

namespace trelbin {

// A whole number from 0 to 999 999 999 in German words ("zwölf", "fünfhundertsiebenundsechzig",
// "eine Million zweihunderttausend").
QString Zahlwort(int zahl);

// One text for each group of `zerlegt` (groups begin after a space), in their order, so that
// every character is heard: a group of digits that begins with 0, or of more than nine, digit
// by digit ("null vier null"), any other group of digits as one number, and in a group that
// holds anything else each character on its own, a digit by its name and any other character
// as it stands.
QStringList Vorlesetexte(const QString& zerlegt);
// The text for one group, read as Vorlesetexte reads it.
QString Vorlesetext(QStringView gruppe);

// A wrong group told with what was typed and what is right: "Gruppe 3: siebenundvierzig
// statt vierundsiebzig"; `nr` counts from 1, and nothing typed is "nichts".
QString Fehlervorlesetext(std::size_t nr, QStringView getippt, QStringView richtig);

}  // namespace trelbin
