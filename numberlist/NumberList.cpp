// TNumberList: loading, number 1, and the next and the previous number with wrap-around.
#include "numberlist/NumberList.h"

#include <stdexcept>

#include "numberlist/FileSource.h"
#include "numberlist/TextReader.h"
#include "zerlegen/Zerlegen.h"

namespace trelbin {

std::int64_t TNumberList::Laden(const std::filesystem::path& datei) {
  TFileSource quelle(datei);
  const std::int32_t vorher = AnzahlNr_;
  const std::int64_t eintraege = Laden(quelle);
  // A close that fails is a step after the reads, like a read that fails: the lines stay,
  // the count does not change.
  try {
    quelle.Close();
  } catch (...) {
    AnzahlNr_ = vorher;
    throw;
  }
  return eintraege;
}

std::int64_t TNumberList::Laden(TByteSource& quelle) {
  TTextReader leser(quelle);
  std::int64_t eintraege = 0;
  int gelesen = 0;
  while (!leser.Eof()) {
    // A line whose read fails is not stored, so it goes to its place only when complete.
    if (gelesen < Plaetze)
      NrListe_[static_cast<std::size_t>(gelesen++)] = leser.ReadLine();
    else
      leser.SkipLine();
    ++eintraege;
  }
  AnzahlNr_ = gelesen;
  return eintraege;
}

TAnzeige TNumberList::Nr1(std::size_t hoechstens) {
  AktuelleNr_ = 1;
  return Anzeige(hoechstens);
}

TAnzeige TNumberList::NextNr(std::size_t hoechstens) {
  // Signed on purpose: a count of 0, or a position left beyond a shorter file, starts again at 1.
  AktuelleNr_ = AktuelleNr_ < AnzahlNr_ ? AktuelleNr_ + 1 : 1;
  return Anzeige(hoechstens);
}

TAnzeige TNumberList::PrevNr(std::size_t hoechstens) {
  if (AnzahlNr_ < 1)
    AktuelleNr_ = 1;
  else
    AktuelleNr_ = AktuelleNr_ > 1 && AktuelleNr_ <= AnzahlNr_ ? AktuelleNr_ - 1 : AnzahlNr_;
  return Anzeige(hoechstens);
}

const std::string& TNumberList::Eintrag(int pos) const {
  if (pos < 1 || pos > Plaetze) throw std::out_of_range("Eintrag: Position " + std::to_string(pos));
  return NrListe_[static_cast<std::size_t>(pos - 1)];
}

TAnzeige TNumberList::Anzeige(std::size_t hoechstens) const {
  const std::string_view nummer = Eintrag(AktuelleNr_);
  return {std::string(nummer.substr(0, hoechstens)), ZerlegenAnfang(nummer, hoechstens)};
}

}  // namespace trelbin
