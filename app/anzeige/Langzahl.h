// TLangzahl: a number of any length and where its groups begin, ready to be shown a row at a time.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelbin {

// The bytes of a number as shown (up to its first NUL) and the groups its grouped text
// gives them, kept as one bit a byte rather than as the grouped text itself, so that a
// number of 100 million digits takes little more than its own size. Any part of it is
// decoded only when it is drawn, and every question about a place costs the same for a
// short number and a long one. Immutable once made, so that a worker thread can make it.
class TLangzahl {
 public:
  // `zerlegt` is Zerlegen(nummer) or as much of it as reaches the first NUL.
  TLangzahl(std::string nummer, std::string_view zerlegt);

  std::size_t Bytes() const noexcept { return bytes_.size(); }
  std::string_view Roh() const noexcept { return bytes_; }
  bool Leer() const noexcept { return bytes_.empty(); }
  bool Utf8() const noexcept { return utf8_; }
  // The characters shown, each counted once however many bytes it takes.
  std::int64_t Zeichen() const noexcept { return zeichen_; }
  std::size_t Gruppen() const noexcept { return gruppen_; }
  // The most bytes a group takes.
  std::size_t LaengsteGruppe() const noexcept { return laengste_; }

  // Where the first group at or after `byte` begins, or Bytes().
  std::size_t GruppeAb(std::size_t byte) const noexcept;
  // Where the group that holds `byte` begins.
  std::size_t GruppeVon(std::size_t byte) const noexcept;
  // How many groups begin before `byte`, and where the group `nr` (from 0) begins (Bytes() past the last).
  std::size_t GruppenVor(std::size_t byte) const noexcept;
  std::size_t GruppenAnfang(std::size_t nr) const noexcept;

  // How many characters stand before `byte`, and the byte the character `stelle` begins at.
  std::int64_t Stelle(std::size_t byte) const noexcept;
  std::size_t ByteAn(std::int64_t stelle) const noexcept;
  // `byte`, or where the character it is a part of ends: rows cut only between characters.
  std::size_t ZeichenAnfang(std::size_t byte) const noexcept;

  // The number's bytes from `von` to `bis`, decoded as the whole number is.
  QString Text(std::size_t von, std::size_t bis) const;
  // Its groups from `von` to `bis` (both where groups begin), each after a space as in the
  // grouped text; with `ersteLuecke` false the first without it. With `anfaenge` it gets
  // where in the text each group's first character stands.
  QString Gruppiert(std::size_t von, std::size_t bis, bool ersteLuecke, std::vector<qsizetype>* anfaenge = nullptr) const;
  // The bytes from `von` to `bis` with a space in front of each group, as Zerlegen gives them.
  std::string Zerlegt(std::size_t von, std::size_t bis) const;
  // Whether every byte is an ASCII character, so that the bytes are their own UTF-8.
  bool Ascii() const noexcept { return einByte_ && utf8_; }
  // Each character the number holds once (up to a few thousand; for digits alone the ten
  // digits), to know how wide a row may get.
  QString Zeichensatz() const { return zeichensatz_; }
  // Whether the grouped text begins with a space, as it does for all but a single character.
  bool FuehrendeLuecke() const noexcept { return fuehrendeLuecke_; }

 private:
  bool Anfang(std::size_t byte) const noexcept { return (starts_[byte / 64] >> (byte % 64)) & 1U; }
  QString Dekodiert(std::string_view bytes) const;

  std::string bytes_;
  std::vector<std::uint64_t> starts_;      // one bit a byte: a group begins there
  std::vector<std::uint64_t> vorStarts_;   // groups begun before each block of words
  std::vector<std::int64_t> vorZeichen_;   // characters begun before each block of bytes, where they differ
  std::array<char16_t, 256> einzeln_{};    // a byte's character where each byte is one
  bool utf8_ = true;
  bool einByte_ = true;                    // every character one byte: places are bytes
  bool fuehrendeLuecke_ = false;
  std::int64_t zeichen_ = 0;
  std::size_t gruppen_ = 0;
  std::size_t laengste_ = 0;
  QString zeichensatz_;
};

// A number made ready to show off the window's thread, from the bytes the list gives.
std::shared_ptr<const TLangzahl> Langzahl(std::string nummer, std::string_view zerlegt);

}  // namespace trelbin
