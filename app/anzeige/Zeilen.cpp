// Zeilen: groups filled into rows from the front, one row after another.
#include "app/anzeige/Zeilen.h"

#include <algorithm>

namespace trelbin {

QList<TGruppe> Gruppen(const QString& text) {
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

TZeilen Zeilen(const QString& zerlegt, const std::function<int(const QString&)>& breite, int platz) {
  TZeilen zeilen;
  const QList<TGruppe> gruppen = Gruppen(zerlegt);
  qsizetype zeile = 0;  // where the row being filled begins
  for (qsizetype k = 0; k < gruppen.size(); ++k) {
    const TGruppe& g = gruppen[k];
    if (g.Vorne > zeile && breite(zerlegt.mid(zeile, g.Ende - zeile)) > platz) {
      zeilen.Gruppen.append(static_cast<int>(k));
      zeilen.Zeichen.append(g.ZeichenDavor);
      zeile = g.Vorne;
    }
  }
  return zeilen;
}

QList<qsizetype> GruppenAnfaenge(const QString& text, const QList<int>& gruppen) {
  const QList<TGruppe> alle = Gruppen(text);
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
    while (i < text.size() && (gezaehlt < bis || text[i] == u' ')) {
      if (text[i] != u' ') ++gezaehlt;
      ++i;
    }
    if (i >= text.size()) break;
    anfaenge.append(i);
  }
  return anfaenge;
}

// The grouped text is the number with a space put in front of each group: walking both,
// a byte of the grouped text that is not the number's next byte is such a space.
std::string_view GezeigteGruppen(std::string_view gruppen, std::string_view nummer, std::size_t bytes) {
  bytes = std::min(bytes, nummer.size());
  std::size_t i = 0;
  for (std::size_t j = 0; i < gruppen.size() && gruppen[i] != '\0'; ++i) {
    if (j < bytes && gruppen[i] == nummer[j])
      ++j;
    else if (j >= bytes && gruppen[i] != ' ')
      break;
  }
  return gruppen.substr(0, i);
}

}  // namespace trelbin
