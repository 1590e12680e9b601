// A literal, position-by-position rendering of the grouping rules: slow, but easy to check
// against the rules line by line. The fast grouping is compared against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelbin::referenz {

// The marks after passes 1 to 6, which go from the back and decide each character only
// by whether it is a zero; index 0 stands for position 0 and stays 0.
inline std::vector<long> MarkenDerHinterenPaesse(std::string_view text) {
  // Signed, so that on a short text n - 3 falls below 1 and a loop ends at once instead of
  // wrapping.
  const long n = static_cast<long>(text.size());
  std::vector<long> marks(static_cast<std::size_t>(n) + 1, 0);
  auto M = [&](long i) -> long& { return marks.at(static_cast<std::size_t>(i)); };
  auto zero = [&](long i) { return text.at(static_cast<std::size_t>(i - 1)) == '0'; };

  // 1
  for (long i = 1; i <= n - 1; ++i) {
    // A positive mark counts the zeros directly behind i; a negative one means i is in a group, -1
    // being its first character.
    long count = 0;
    for (long j = i + 1; j <= n && zero(j); ++j) ++count;
    M(i) = count;
  }
  if (n >= 1) M(n) = 0;

  // 2
  for (long i = n - 3; i >= 1; --i) {
    if (M(i) != 3) continue;
    const bool singleTail = i + 4 == n || (i + 5 <= n && M(i + 5) == -1);
    if (!singleTail) {
      M(i) = -1, M(i + 1) = -2, M(i + 2) = -3, M(i + 3) = -4;
      // The zeros just grouped no longer count for those in front, so a count of 7 drops to 3 and
      // is met again further on.
      for (long j = i - 1; j >= 1 && M(j) > 0; --j) M(j) -= 4;
    } else if (zero(i)) {
      // The group moves one place back to take in the single character: 1000005 first gets 0005,
      // and pass 3 then makes 100 of the rest.
      M(i + 1) = -1, M(i + 2) = -2, M(i + 3) = -3, M(i + 4) = -4;
      for (long j = i; j >= 1 && M(j) > 0; --j) M(j) -= 3;
    } else {
      // A non-zero front cannot be left behind, so five characters split three and two: 10005
      // gives 100 05.
      M(i) = -1, M(i + 1) = -2, M(i + 2) = -3, M(i + 3) = -1, M(i + 4) = -2;
    }
  }

  // 3
  for (long i = n - 2; i >= 1; --i)
    if (M(i) == 2) M(i) = -1, M(i + 1) = -2, M(i + 2) = -3;

  // 4
  for (long i = n - 2; i >= 2; --i)
    if (M(i) == 0 && (M(i - 1) < 0 || i == 2) && M(i + 1) < 0 && !(i + 4 <= n && M(i + 4) == -4))
      M(i) = -1, M(i + 1) = -2, M(i + 2) = -3, M(i + 3) = -4;

  // 5
  for (long i = n; i >= 4; --i)
    if (M(i) == 0 && M(i - 1) < 0 && (i == n || M(i + 1) < 0)) {
      // A full group gives up its last character to form a pair; a shorter one takes the single
      // character in.
      if (M(i - 1) == -4)
        M(i - 1) = -1, M(i) = -2;
      else
        M(i) = -4;
    }

  // 6
  for (long i = n - 1; i >= 1; --i)
    if (M(i) == 1) M(i) = -1, M(i + 1) = -2;

  return marks;
}

// Texts of fewer than two characters come back without a space, as pass 11 stops before n.
inline std::string Zerlegen(std::string_view text) {
  const long n = static_cast<long>(text.size());
  std::vector<long> marks = MarkenDerHinterenPaesse(text);
  auto M = [&](long i) -> long& { return marks.at(static_cast<std::size_t>(i)); };

  // 7
  for (long i = 1; i <= n - 1; ++i)
    if (M(i) == 0 && M(i - 1) < 0 && M(i + 1) < 0) {
      // In 1000510 the 5 follows a full group, so it joins the pair behind it: 1000 510.
      if (M(i - 1) <= -4)
        M(i) = -1, M(i + 1) = -2;
      else
        M(i) = -4;
    }

  // 8
  if (n >= 2 && M(2) == -1) M(1) = -1, M(2) = -2;

  // 9
  if (n >= 1 && M(n) == 0 && M(n - 1) < 0) M(n) = -2;

  // 10
  const std::vector<long> before = marks;
  for (long i = 1; i <= n; ++i) {
    if (M(i) != 0) continue;
    long run = 0;
    for (long j = i; j <= n && before.at(static_cast<std::size_t>(j)) == 0; ++j) ++run;
    M(i) = run;
  }

  // 11
  for (long i = 1; i <= n - 1; ++i) {
    // Pairs are cut off while more than four remain, so a run of 7 becomes 2, 2 and 3.
    if (M(i) > 4) M(i) = -1, M(i + 1) = -2;
    if (M(i) >= 1 && M(i) <= 4) {
      M(i) = -1;
      for (long j = i + 1; j <= n && M(j) > 0; ++j) M(j) = -2;
    }
  }

  // 12
  std::string out;
  for (long i = 1; i <= n; ++i) {
    if (M(i) == -1) out += ' ';
    out += text.at(static_cast<std::size_t>(i - 1));
  }
  return out;
}

}  // namespace trelbin::referenz
