// Fuzz target: any grouped number and answer give a whole result, a right answer is all right, typed spaces count for nothing, and short texts take the fewest edits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numberlist/Vergleich.h"
#include "numberlist/VergleichProbe.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

// The first byte chooses how much is judged and where spaces are typed; the rest is the
// grouped number up to the first line feed and the answer after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The oracle's edits are quadratic; longer texts add nothing the shapes of short ones lack.
  if (size < 1 || size > 4096) return 0;
  using trelbin::TUmfang;
  const std::uint8_t wahl = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t zeile = rest.find('\n');
  const std::string_view zerlegt = rest.substr(0, zeile);
  const std::string_view antwort = zeile == std::string_view::npos ? std::string_view() : rest.substr(zeile + 1);
  const TUmfang umfang = wahl & 1 ? TUmfang::BisHier : TUmfang::Ganz;

  const trelbin::TVergleich vergleich = trelbin::Vergleiche(zerlegt, antwort, umfang);
  Check(trelbin::probe::Unstimmig(zerlegt, antwort, umfang, vergleich).empty());

  // Spaces typed after every few bytes, even inside a character, or none.
  std::string mitLeerzeichen;
  const std::size_t alle = 1 + (wahl >> 1) % 5;
  for (std::size_t k = 0; k < antwort.size(); ++k) {
    mitLeerzeichen += antwort[k];
    if (k % alle == 0) mitLeerzeichen += ' ';
  }
  Check(trelbin::Vergleiche(zerlegt, mitLeerzeichen, umfang) == vergleich);
  Check(trelbin::Vergleiche(zerlegt, trelbin::probe::OhneLeerzeichen(antwort), umfang) == vergleich);

  // The number typed as it stands, with its spaces or without, is all right.
  const trelbin::probe::TZeichen nummer = trelbin::probe::Zeichen(zerlegt);
  const std::string ohne = trelbin::probe::OhneLeerzeichen(zerlegt);
  for (const std::string_view richtig : {zerlegt, std::string_view(ohne)}) {
    const trelbin::TVergleich alle = trelbin::Vergleiche(zerlegt, richtig, umfang);
    Check(alle.Richtig.size() == nummer.gruppen && alle.RichtigeGruppen() == nummer.gruppen);
    Check(alle.Aenderungen == 0 && !alle.ErsterFehler && alle.Laenge == trelbin::TVergleich::TLaenge::Passt);
    Check(alle.Rest().empty());
  }

  // Texts this short the band holds whole: the fewest edits there are.
  if (nummer.zeichen.size() <= 32 && trelbin::probe::Zeichen(antwort).zeichen.size() <= 32)
    Check(vergleich.Aenderungen == trelbin::probe::Abstand(zerlegt, antwort, umfang));
  return 0;
}
