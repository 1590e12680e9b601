// Anzeigetext: number bytes made into text for display, and nothing else ever decodes them.
#pragma once

#include <QString>
#include <string_view>

namespace trelbin {

// The most characters a label lays out: more than any screen is wide.
inline constexpr qsizetype MaxAnzeigeZeichen = 4096;
// No character takes more than four bytes, so this many bytes always hold what is shown.
inline constexpr std::size_t MaxAnzeigeBytes = 4 * MaxAnzeigeZeichen + 4;

// Whether what a label shows of a number's text (up to its first NUL, as many characters
// as it lays out) is to be shown as UTF-8, otherwise as Windows-1252, the code page of a
// German user's older files. Bytes beyond what is shown do not count.
bool IstUtf8(std::string_view bytes);

// The bytes up to the first NUL, decoded as UTF-8 or Windows-1252 and cut to what a
// screen can show (a grouped text, whose spaces come on top, passes its own `zeichen`). A grouped text takes the choice made for its number, so that a space
// between the bytes of one character spoils that character only.
QString Anzeigetext(std::string_view bytes, bool utf8, qsizetype zeichen = MaxAnzeigeZeichen);

// What the two labels show of a number and its grouped text: the groups decoded as their
// number is and only as far as it is shown, so that both end at the same character.
struct TAnzeigetexte {
  QString Nummer, Zerlegt;
};
TAnzeigetexte Anzeigetexte(std::string_view nummer, std::string_view zerlegt);

// The grouped bytes as far as the number's first `bytes` bytes reach, with the spaces
// behind them, and never past a NUL: so that both labels end at the same character.
std::string_view GezeigteGruppen(std::string_view gruppen, std::string_view nummer, std::size_t bytes);

// All of the bytes for the clipboard: as UTF-8 where all of them are UTF-8, otherwise as
// Windows-1252, whatever was chosen for the part shown.
QString Volltext(std::string_view bytes);

}  // namespace trelbin
