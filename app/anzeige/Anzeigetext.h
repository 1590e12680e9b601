// Anzeigetext: a number's bytes made into text for the clipboard, and what one line holds.
#pragma once

#include <QString>
#include <string_view>

namespace trelbin {

// The most characters a number may have and still stand on one line, as wide as it is:
// more than any screen is wide. Longer ones stand in rows.
inline constexpr qsizetype MaxAnzeigeZeichen = 4096;
// No character takes more than four bytes, so this many bytes always hold that many.
inline constexpr std::size_t MaxAnzeigeBytes = 4 * MaxAnzeigeZeichen + 4;

// All of the bytes for the clipboard: as UTF-8 where all of them are UTF-8, otherwise as
// Windows-1252, the code page of a German user's older files.
QString Volltext(std::string_view bytes);

}  // namespace trelbin
