// Zerlegen: cuts a number text into short groups that are easier to memorise.
#pragma once

#include <string>
#include <string_view>

namespace trelbin {

// Returns the characters of `nummer` in their order with one space (byte 32)
// in front of each group. A digit keeps up to three following zeros, other
// characters go in pairs from the front with a last group of three or four,
// and no character of a text of two or more is left on its own. Any byte
// other than '0' counts as a non-zero digit. Linear in the length.
std::string Zerlegen(std::string_view nummer);

// The first `zeichen` bytes of Zerlegen(nummer). Where twelve non-zero characters stand
// in a row behind that much, nothing after them can change the groups in front, so only
// the text up to them is grouped: showing the start of a huge number stays cheap. For a
// number whose groups hang, one on the next, on its far end, one read still sweeps it
// whole (passing quickly over the inside of long runs of zeros), keeping the marks of the
// start only; the working memory grows with `zeichen`, not with the number.
std::string ZerlegenAnfang(std::string_view nummer, std::size_t zeichen);

}  // namespace trelbin
