// TNumberList: the ten loaded numbers, the one on display, and the user's actions on them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace trelbin {

class TByteSource;

// What the window shows for one number: the text as read and its grouped form.
struct TAnzeige {
  std::string Nummer, Zerlegt;
};

class TNumberList {
 public:
  static constexpr int Plaetze = 10;

  // Reads the file's lines into positions 1 to 10 and sets the count to the lines kept.
  // Returns how many entries the file holds, counting any beyond the tenth, which are
  // not kept. Throws EInOutError; when the open fails nothing changes, when a later
  // step fails the lines read so far are stored and the count keeps its old value.
  std::int64_t Laden(const std::filesystem::path& datei);
  // The same from any byte source; the caller opens and closes it.
  std::int64_t Laden(TByteSource& quelle);

  // Each gives the number now on display and its grouped form, both cut to their first
  // `hoechstens` bytes: a window that shows only the start of a huge number asks no more,
  // and gets it without the whole number being grouped or copied.
  TAnzeige Nr1(std::size_t hoechstens = std::string::npos);
  TAnzeige NextNr(std::size_t hoechstens = std::string::npos);
  // The mirror of NextNr: from position 1, or before any number was shown, to the last
  // loaded number; from beyond the count (after a shorter file) to the last one too.
  // With nothing loaded it shows position 1, as NextNr does.
  TAnzeige PrevNr(std::size_t hoechstens = std::string::npos);

  int AktuelleNr() const noexcept { return AktuelleNr_; }
  int AnzahlNr() const noexcept { return AnzahlNr_; }
  // The entry at a position from 1 to 10.
  const std::string& Eintrag(int pos) const;

 private:
  TAnzeige Anzeige(std::size_t hoechstens) const;

  std::array<std::string, Plaetze> NrListe_;
  std::int32_t AktuelleNr_ = 0;
  std::int32_t AnzahlNr_ = 0;
};

}  // namespace trelbin
