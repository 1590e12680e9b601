// Formlage: the designed places, grown to the fonts in use.
#include "app/fenster/Formlage.h"

#include <algorithm>
#include <cmath>

namespace trelbin {
namespace {

// The text height the form was designed for (8 points at 96 pixels per inch).
constexpr int EntwurfTexthoehe = 13;
// The designed gap between the longer caption and the values in front of which it stands.
constexpr int EntwurfAbstandWert = 22;
// Room inside a button on either side of its caption, at the designed text height.
constexpr int EntwurfLuft = 6;

}  // namespace

TFormLage FormLage(const TEntwurf& e, const QFontMetrics& beschriftung, const QFontMetrics& wert,
                   const TKnopf& laden, const TKnopf& nr1, const TKnopf& nextNr, QSize raum) {
  const double mass = std::max(1.0, static_cast<double>(beschriftung.height()) / EntwurfTexthoehe);
  const auto skaliert = [mass](int v) { return static_cast<int>(std::lround(v * mass)); };

  const auto knopf = [&](const QRect& entwurf, const TKnopf& k) {
    return QSize(std::max({entwurf.width(), k.Hint.width(),
                           beschriftung.horizontalAdvance(k.Text) + 2 * skaliert(EntwurfLuft)}),
                 std::max(entwurf.height(), k.Hint.height()));
  };
  QSize groesse[] = {knopf(e.Laden, laden), knopf(e.Nr1, nr1), knopf(e.NextNr, nextNr)};
  const QRect entwurf[] = {e.Laden, e.Nr1, e.NextNr};
  // Buttons designed alike stay alike: the two that show numbers are one column.
  if (e.Nr1.width() == e.NextNr.width()) {
    const int breite = std::max(groesse[1].width(), groesse[2].width());
    groesse[1].setWidth(breite);
    groesse[2].setWidth(breite);
  }

  // All rows are as high as the highest of their contents, so the buttons keep even steps.
  const int zeile = std::max({groesse[0].height(), groesse[1].height(), groesse[2].height(), wert.height()});
  const int wertOben = (zeile - wert.height()) / 2;
  const int beschriftungOben = wertOben + wert.ascent() - beschriftung.ascent();
  const int schritt = zeile + skaliert(e.Nr1.y() - e.Laden.y() - e.Laden.height());

  int oben[3];
  for (int k = 0; k < 3; ++k) {
    oben[k] = std::max(entwurf[k].y() - (zeile - groesse[k].height()) / 2, k == 0 ? 0 : oben[k - 1] + schritt);
  }
  oben[1] = std::max({oben[1], e.Label1.y() - beschriftungOben, e.Nummer.y() - wertOben});
  oben[2] = std::max({oben[2], oben[1] + schritt, e.Label2.y() - beschriftungOben, e.Zerlegt.y() - wertOben});

  TFormLage lage;
  QRect* knoepfe[] = {&lage.Laden, &lage.Nr1, &lage.NextNr};
  const int links = skaliert(e.Laden.x());
  for (int k = 0; k < 3; ++k)
    *knoepfe[k] = QRect(QPoint(std::max(entwurf[k].x(), links), oben[k] + (zeile - groesse[k].height()) / 2),
                        groesse[k]);

  // The captions keep their designed distance from the buttons in front of them.
  const int knopfRechts = std::max(lage.Nr1.right(), lage.NextNr.right());
  const int beschriftungLinks = std::max(e.Label1.x(), knopfRechts + e.Label1.x() - e.Nr1.right());

  const int beschriftungBreite =
      std::max(beschriftung.horizontalAdvance(e.Beschriftung1), beschriftung.horizontalAdvance(e.Beschriftung2));
  // A row of the values holds at least one group, a digit and four zeros at the most, after
  // the places of the rows, up to nine digits with their separators.
  const int gruppe = wert.horizontalAdvance(QStringLiteral("00000")) + beschriftung.horizontalAdvance(QStringLiteral("000.000.000"));
  const auto werte = [&](int beschriftungX, int obenNummer, int obenZerlegt, int nummerMindestens) {
    lage.Label1 = {beschriftungX, obenNummer + beschriftungOben};
    lage.Label2 = {beschriftungX, obenZerlegt + beschriftungOben};
    const int nummerLinks = std::max(nummerMindestens, beschriftungX + beschriftungBreite + skaliert(EntwurfAbstandWert));
    lage.Nummer = {nummerLinks, obenNummer + wertOben};
    lage.Zerlegt = {nummerLinks + skaliert(e.Zerlegt.x() - e.Nummer.x()), obenZerlegt + wertOben};
    // The room the design leaves for the values and below the buttons grows with the font.
    lage.Client = QSize(std::max({e.Client.width(), lage.Laden.right() + 1 + links,
                                  lage.Zerlegt.x() + skaliert(e.Client.width() - e.Zerlegt.x())}),
                        std::max(e.Client.height(), obenZerlegt + zeile + skaliert(e.Client.height() - e.NextNr.bottom() - 1)));
    lage.Noetig = QSize(std::max(lage.Laden.right() + 1, lage.Zerlegt.x() + gruppe) + links, obenZerlegt + zeile + links);
  };
  lage.Rand = links;
  werte(beschriftungLinks, oben[1], oben[2], e.Nummer.x());
  // Where the buttons leave too little of the screen's width, the captions and values go
  // below them, at the buttons' left edge, rather than past the screen's right one; unless
  // the screen is too low for that as well.
  if (lage.Noetig.width() > raum.width()) {
    const TFormLage nebeneinander = lage;
    const int unter = lage.NextNr.bottom() + 1 + schritt - zeile;
    werte(links, unter, unter + schritt, 0);
    if (lage.Noetig.width() > raum.width() || lage.Noetig.height() > raum.height()) lage = nebeneinander;
  }
  return lage;
}

// Not even the least is ever more than the screen holds: what does not fit is cut off at
// the window's edge, not the window's own edge put beyond the screen's reach.
QSize KleinsteGroesse(const TFormLage& lage, QSize raum) {
  return lage.Client.boundedTo(raum).expandedTo(lage.Noetig).boundedTo(raum);
}

QFont WertSchrift(QFont beschriftung) {
  // Twice the captions' size, though not above 24 points (32 pixels) unless one and a half
  // times is more: sixty digits and their groups still fit a screen 1920 pixels wide.
  const auto groesse = [](double von, double grenze) { return std::max(1.5 * von, std::min(2 * von, grenze)); };
  if (beschriftung.pointSizeF() > 0)
    beschriftung.setPointSizeF(groesse(beschriftung.pointSizeF(), 24));
  else
    beschriftung.setPixelSize(static_cast<int>(groesse(beschriftung.pixelSize(), 32)));
  return beschriftung;
}

}  // namespace trelbin
