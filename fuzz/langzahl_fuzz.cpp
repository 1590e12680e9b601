// Fuzz target: a number made ready to show keeps its groups, its characters and its rows whole, whatever its bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/anzeige/Langzahl.h"
#include "zerlegen/Zerlegen.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Where the groups begin, told from the grouped text of the number with its spaces taken
// as digits, which groups them the same and leaves every space a group's. The part shown,
// up to a NUL, keeps the groups the whole number has there.
std::vector<std::size_t> Anfaenge(const std::string& text) {
  std::string ersatz = text;
  std::replace(ersatz.begin(), ersatz.end(), ' ', '1');
  const std::size_t gezeigt = std::min(text.size(), text.find('\0'));
  std::vector<std::size_t> anfaenge;
  std::size_t j = 0;
  for (const char c : trelbin::Zerlegen(ersatz))
    if (c != ' ')
      ++j;
    else if (j < gezeigt)
      anfaenge.push_back(j);
  if (gezeigt > 0 && (anfaenge.empty() || anfaenge.front() != 0)) anfaenge.insert(anfaenge.begin(), 0);
  return anfaenge;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const trelbin::TLangzahl zahl(text, trelbin::Zerlegen(text));
  const std::size_t n = zahl.Bytes();
  Check(n == std::min(size, text.find('\0')));

  const std::vector<std::size_t> anfaenge = Anfaenge(text);
  Check(zahl.Gruppen() == anfaenge.size());
  std::size_t k = 0;
  for (std::size_t b = 0; b <= n; ++b) {
    while (k < anfaenge.size() && anfaenge[k] < b) ++k;
    Check(zahl.GruppenVor(b) == k);
    Check(zahl.GruppeAb(b) == (k < anfaenge.size() ? anfaenge[k] : n));
    if (b < n) Check(zahl.GruppeVon(b) == anfaenge[(k < anfaenge.size() && anfaenge[k] == b ? k + 1 : k) - 1]);
  }
  for (std::size_t nr = 0; nr <= anfaenge.size(); ++nr)
    Check(zahl.GruppenAnfang(nr) == (nr < anfaenge.size() ? anfaenge[nr] : n));
  std::size_t laengste = 0;
  for (std::size_t i = 0; i < anfaenge.size(); ++i)
    laengste = std::max(laengste, (i + 1 < anfaenge.size() ? anfaenge[i + 1] : n) - anfaenge[i]);
  Check(zahl.LaengsteGruppe() == laengste);

  // Its grouped bytes are the grouped text, where each byte is a character of its own.
  if (zahl.Ascii())
    for (const std::size_t von : {std::size_t{0}, zahl.GruppeAb(n / 2)})
      Check(QString::fromLatin1(zahl.Zerlegt(von, n)) == zahl.Gruppiert(von, n, true));

  // Every character has one place, and a place its first byte.
  for (std::int64_t s = 0; s <= zahl.Zeichen(); ++s) {
    const std::size_t b = zahl.ByteAn(s);
    Check(zahl.Stelle(b) == s && zahl.ZeichenAnfang(b) == b);
  }

  // Rows of any stretch no shorter than the longest group are never empty, meet end to end,
  // and show the number whole, the groups' rows the grouped text whole; only the last
  // stretch may be all in the group in front of it.
  for (const std::size_t spalten : {laengste, laengste + 1, laengste + 7, std::size_t{40}}) {
    if (spalten == 0 || n == 0) continue;
    std::size_t zeilen = (n + spalten - 1) / spalten;
    if (zeilen > 1 && zahl.GruppeAb((zeilen - 1) * spalten) == n) --zeilen;
    QString nummer, gruppen;
    std::size_t von = 0;
    for (std::size_t z = 0; z < zeilen; ++z) {
      const std::size_t bis = z + 1 == zeilen ? n : zahl.GruppeAb((z + 1) * spalten);
      Check(bis > von);
      nummer += zahl.Text(zahl.ZeichenAnfang(von), zahl.ZeichenAnfang(bis));
      gruppen += zahl.Gruppiert(von, bis, true);
      von = bis;
    }
    Check(nummer == zahl.Text(0, n));
    Check(gruppen == zahl.Gruppiert(0, n, true));
  }
  return 0;
}
