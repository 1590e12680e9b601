// Formlage: where the form's components go for the fonts in use.
#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <limits>

namespace trelbin {

// The form as designed for a text height of 13 pixels, read from its stored layout.
struct TEntwurf {
  QRect Laden, Nr1, NextNr;               // the three buttons
  QPoint Label1, Label2, Nummer, Zerlegt;  // the captions and the two value labels
  QString Beschriftung1, Beschriftung2;    // the captions' texts
  QSize Client;
};

struct TKnopf {
  QString Text;
  QSize Hint;  // what the style asks for this caption
};

// The form's places: never smaller, nearer or closer to the edge than designed. Margins
// and gaps grow with the captions' font; each button is as wide as its caption needs
// with room to spare; each row is high enough for its button and for the value font,
// and a caption stands on the same baseline as its value, in front of it.
struct TFormLage {
  QRect Laden, Nr1, NextNr;
  QPoint Label1, Label2, Nummer, Zerlegt;
  QSize Client;  // the smallest client area that holds all of it
  QSize Noetig;  // the least of it that must be seen: the buttons, the captions and a group of each value
  int Rand;      // the margin right of the values when the window widens for them
};

// Where the least of it is wider than `raum`, the client size its screen gives, the captions
// and the values stand below the buttons, if that fits.
TFormLage FormLage(const TEntwurf& entwurf, const QFontMetrics& beschriftung, const QFontMetrics& wert,
                   const TKnopf& laden, const TKnopf& nr1, const TKnopf& nextNr,
                   QSize raum = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});

// The smallest client size for `lage` within `raum`, the room its screen gives: the form's
// own where it fits; else the values, which break into rows, get what is left, though never
// less than Noetig, unless the screen is smaller still.
QSize KleinsteGroesse(const TFormLage& lage, QSize raum);

// The value labels' font: the captions' family at twice the size, so that digits and
// the gaps between groups are easy to see.
QFont WertSchrift(QFont beschriftung);

}  // namespace trelbin
