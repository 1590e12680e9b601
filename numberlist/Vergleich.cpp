// Vergleich: both texts cut into characters once, then held side by side.
#include "numberlist/Vergleich.h"

#include <algorithm>

namespace trelbin {
namespace {

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of `text` other than spaces, and for each the group it belongs to
// (a run of characters other than spaces).
struct TZeichen {
  std::string_view Text;
  std::size_t Gruppe;
};

std::vector<TZeichen> Zeichen(std::string_view text, std::size_t& gruppen) {
  std::vector<TZeichen> zeichen;
  gruppen = 0;
  bool inGruppe = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      inGruppe = false;
      ++i;
      continue;
    }
    if (!inGruppe) ++gruppen;
    inGruppe = true;
    std::size_t ende = i + 1;
    while (ende < text.size() && IstFolgebyte(text[ende])) ++ende;
    zeichen.push_back({text.substr(i, ende - i), gruppen - 1});
    i = ende;
  }
  return zeichen;
}

}  // namespace

std::size_t TVergleich::RichtigeGruppen() const noexcept {
  return static_cast<std::size_t>(std::count(Richtig.begin(), Richtig.end(), true));
}

TVergleich Vergleiche(std::string_view zerlegt, std::string_view antwort) {
  std::size_t gruppen = 0, ohneBelang = 0;
  const std::vector<TZeichen> nummer = Zeichen(zerlegt, gruppen);
  const std::vector<TZeichen> gesagt = Zeichen(antwort, ohneBelang);

  TVergleich vergleich;
  vergleich.Richtig.assign(gruppen, true);
  for (std::size_t i = 0; i < nummer.size(); ++i)
    if (i >= gesagt.size() || gesagt[i].Text != nummer[i].Text) vergleich.Richtig[nummer[i].Gruppe] = false;
  if (gesagt.size() < nummer.size())
    vergleich.Laenge = TVergleich::TLaenge::ZuKurz;
  else if (gesagt.size() > nummer.size())
    vergleich.Laenge = TVergleich::TLaenge::ZuLang;
  return vergleich;
}

}  // namespace trelbin
