// Zerlegen: the marking passes and the output pass, each linear in the text's length.
#include "zerlegen/Zerlegen.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

namespace trelbin {
namespace {

// Marks, one per position 1..n; index 0 always reads 0.
//   1..3  zeros still free behind the position (no larger count outlives the first sweep)
//     0   not in a group
//    -1   begins a group (a space goes in front of it)
// -2..-4  belongs to the group begun before it
// One byte a position keeps the working memory no larger than the text itself.
using Mark = std::int8_t;

class TMarken {
 public:
  // Marks for the grouped text, or for its first `zeichen` bytes. Only the second pass
  // carries news from the far end of the text to its start, as each of its groups can
  // hang on the next; the passes after it decide each position from its near neighbours
  // alone (no decision of theirs turns over one further down), and those from the front
  // change nothing in front of where they are. So only the second sweeps the whole text,
  // keeping the marks it has left behind in a ring of its last few positions, and the
  // others stop a safe distance past what is asked for.
  explicit TMarken(std::string_view text, std::size_t zeichen = std::string::npos)
      : s_(text), n_(static_cast<std::int64_t>(text.size())), zeichen_(zeichen) {
    const bool whole = zeichen >= text.size();
    q_ = whole ? n_ : std::min(n_, static_cast<std::int64_t>(zeichen) + 8);
    p_ = whole ? n_ : std::min(n_, q_ + 32);
    k_ = whole ? n_ : std::min(n_, p_ + 8);
    // Groups reach four positions and reads five past the last mark kept.
    m_.reset(new Mark[static_cast<std::size_t>(k_) + 6]);
    // The first sweep writes every mark before it is read; only position 0 reads as 0 unwritten.
    m_[0] = 0;
  }

  std::string Zerlegt() {
    if (n_ == 0) return {};
    ZeroCountsAndDigitWithThreeZeros();
    DigitWithTwoZeros();
    LoneInFrontOfGroup();
    LoneBehindGroup();
    DigitWithOneZero();
    LoneBetweenGroups();
    LoneFirst();
    if (q_ == n_) LoneLast();
    SplitRuns();
    std::string out = Output();
    if (out.size() > zeichen_) out.resize(zeichen_);
    return out;
  }

 private:
  bool Zero(std::int64_t i) const { return s_[static_cast<std::size_t>(i - 1)] == '0'; }
  Mark& M(std::int64_t i) { return m_[static_cast<std::size_t>(i)]; }

  void Set(std::int64_t from, std::initializer_list<Mark> marks) {
    for (Mark v : marks) M(from++) = v;
  }

  // Passes 1 and 2 in one sweep from the back. A group's walk takes its zeros off every
  // count in front of it within the same run of zeros, and those counts rise by one per
  // step to the left, so the count of the next position down follows from the one just
  // done: 0 behind a group of four, 1 behind a group that left its digit's zero outside,
  // otherwise one more than now if this position is a zero. Counts thus stay below 4.
  void ZeroCountsAndDigitWithThreeZeros() {
    Mark count = 0;
    Mark ring[16] = {};
    Sweep<15>(n_, k_ + 1, ring, count);
    for (std::int64_t i = k_ + 1; i <= std::min(n_, k_ + 5); ++i) M(i) = ring[i & 15];
    Sweep<-1>(k_, 1, m_.get(), count);
  }

  // The sweep over positions from `hi` down to `lo`, with marks in `m`: position i at
  // m[i & mask] (a ring), or at m[i] for a mask of -1. Locals, because a store to a mark
  // (a char type) could otherwise alias the members and make every step load them again.
  template <std::int64_t mask>
  void Sweep(std::int64_t hi, std::int64_t lo, Mark* const m, Mark& count) {
    const char* const s = s_.data();
    const std::int64_t n = n_;
    const auto set = [m](std::int64_t from, std::initializer_list<Mark> marks) {
      for (Mark v : marks) m[from++ & mask] = v;
    };
    for (std::int64_t i = hi; i >= lo; --i) {
      if (count != 3 || i > n - 3) {
        m[i & mask] = count;
        count = s[i - 1] == '0' ? static_cast<Mark>(count + 1) : Mark{0};
      } else if (!(i + 4 == n || (i + 5 <= n && m[(i + 5) & mask] == -1))) {
        set(i, {-1, -2, -3, -4});
        count = 0;
        // Kept marks only: in the ring every position is its own turn.
        if constexpr (mask == -1) i = FourGroupsBelow(i);
      } else if (s[i - 1] == '0') {
        // A single character would be left behind: the three zeros take it, the digit stays out.
        set(i, {0, -1, -2, -3, -4});
        count = 1;
      } else {
        set(i, {-1, -2, -3, -1, -2});
        count = 0;
      }
    }
  }

  // Below a group of four that begins at i, each further three zeros of the run in front
  // of it make the next group of four (the one above is never a single tail's), so they
  // are written at once. Returns where the last of them begins, with the count back at 0.
  std::int64_t FourGroupsBelow(std::int64_t i) {
    std::int64_t z = i;  // the run of zeros in front of the group begins at z
    while (z > 1 && Zero(z - 1)) --z;
    const std::int64_t first = i - 4 * ((i - std::max<std::int64_t>(z - 1, 1)) / 4);
    static constexpr Mark Pattern[64] = {-1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4,
                                         -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4,
                                         -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4,
                                         -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4, -1, -2, -3, -4};
    for (std::int64_t p = first; p < i; p += 64)
      std::memcpy(&M(p), Pattern, static_cast<std::size_t>(std::min<std::int64_t>(64, i - p)));
    return first;
  }

  // Pass 3
  void DigitWithTwoZeros() {
    for (std::int64_t i = std::min(p_, n_ - 2); i >= 1; --i)
      if (M(i) == 2) Set(i, {-1, -2, -3});
  }

  // Pass 4
  void LoneInFrontOfGroup() {
    for (std::int64_t i = std::min(p_, n_ - 2); i >= 2; --i)
      if (M(i) == 0 && (M(i - 1) < 0 || i == 2) && M(i + 1) < 0 && !(i + 4 <= n_ && M(i + 4) == -4))
        Set(i, {-1, -2, -3, -4});
  }

  // Pass 5
  void LoneBehindGroup() {
    for (std::int64_t i = p_; i >= 4; --i) {
      if (M(i) == 0 && M(i - 1) < 0 && (i == n_ || M(i + 1) < 0)) {
        if (M(i - 1) == -4)
          Set(i - 1, {-1, -2});
        else
          M(i) = -4;
      }
    }
  }

  // Pass 6
  void DigitWithOneZero() {
    for (std::int64_t i = std::min(p_, n_ - 1); i >= 1; --i)
      if (M(i) == 1) Set(i, {-1, -2});
  }

  // Pass 7
  void LoneBetweenGroups() {
    for (std::int64_t i = 1; i <= std::min(q_, n_ - 1); ++i) {
      if (M(i) == 0 && M(i - 1) < 0 && M(i + 1) < 0) {
        if (M(i - 1) <= -4)
          Set(i, {-1, -2});
        else
          M(i) = -4;
      }
    }
  }

  // Pass 8
  void LoneFirst() {
    if (n_ >= 2 && M(2) == -1) Set(1, {-1, -2});
  }

  // Pass 9
  void LoneLast() {
    if (M(n_) == 0 && M(n_ - 1) < 0) M(n_) = -2;
  }

  // Passes 10 and 11: every run of ungrouped positions loses pairs off its front while
  // more than four remain, and the rest becomes one group. The run's length is measured
  // where it begins instead of being stored in its marks. A run that begins at the last
  // position (only in a text of one character) stays without a group. A run that goes on
  // past where the passes from the front stop is paired up to there.
  void SplitRuns() {
    for (std::int64_t i = 1; i <= q_ - 1;) {
      if (M(i) != 0) {
        ++i;
        continue;
      }
      std::int64_t end = i;
      while (end <= q_ && M(end) == 0) ++end;
      if (end > q_ && q_ < n_) {
        for (; i + 1 <= q_; i += 2) Set(i, {-1, -2});
        return;
      }
      for (; end - i > 4; i += 2) Set(i, {-1, -2});
      M(i) = -1;
      std::fill(&M(i + 1), &M(0) + end, Mark{-2});
      i = end;
    }
  }

  // Pass 12
  std::string Output() {
    const auto groups = std::count(&M(1), &M(0) + q_ + 1, Mark{-1});
    std::string out(static_cast<std::size_t>(q_ + groups), ' ');
    char* o = out.data();
    for (std::int64_t i = 1; i <= q_; ++i) {
      o += M(i) == -1;  // the space is already there
      *o++ = s_[static_cast<std::size_t>(i - 1)];
    }
    return out;
  }

  std::string_view s_;
  std::int64_t n_;
  std::size_t zeichen_;
  std::int64_t q_;  // the last position the passes from the front work on
  std::int64_t p_;  // the last position the passes after the second work on
  std::int64_t k_;  // the last position whose mark is kept
  std::unique_ptr<Mark[]> m_;
};

// No pass reaches more than five positions ahead, and nothing marks the middle of a
// stretch of twelve non-zero characters before the runs are split, so the marks in
// front of its sixth character do not depend on what follows the stretch, and the runs
// are split alike up to there. A stretch that begins at the asked-for length or later
// therefore settles every byte asked for, and the text behind it can be left out.
constexpr std::size_t Stretch = 12;

// Eight '0' characters as one word.
constexpr std::uint64_t AchtNullen = 0x3030303030303030u;

// Eight bytes of the text as one word, the first byte lowest.
std::uint64_t Acht(std::string_view text, std::size_t i) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + i, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Deep inside a run of zeros the groups are fours counted from the run's end, and no pass
// acts there, so four zeros fewer in the middle of a long run change nothing in front of
// it. Runs behind `von` are shortened so, keeping their place in the count of four.
// Nothing when there is no run long enough.
std::optional<std::string> OhneLangeNullen(std::string_view text, std::size_t von) {
  constexpr std::size_t Rand = 16;  // zeros kept at each end of a run
  // Eight zeros at a time: every run long enough to shorten holds such a word at a step of eight.
  std::optional<std::string> kurz;
  std::size_t kopiert = 0;  // the text in front of this is in `kurz` already, or left out
  for (std::size_t i = von; i + 8 <= text.size();) {
    if (Acht(text, i) != AchtNullen) {
      i += 8;
      continue;
    }
    std::size_t anfang = i, ende = i + 8;
    while (anfang > von && text[anfang - 1] == '0') --anfang;
    while (ende + 8 <= text.size() && Acht(text, ende) == AchtNullen) ende += 8;
    while (ende < text.size() && text[ende] == '0') ++ende;
    if (const std::size_t laenge = ende - anfang; laenge > 2 * Rand + 4) {
      if (!kurz) kurz.emplace();
      kurz->append(text.substr(kopiert, anfang + Rand - kopiert));
      kopiert = anfang + Rand + (laenge - 2 * Rand) / 4 * 4;
    }
    i = ende;
  }
  if (kurz) kurz->append(text.substr(kopiert));
  return kurz;
}

// One past the end of the first stretch of `Stretch` non-zero characters that begins at
// `von` or later, or npos. Eight bytes at a time, as the text may be hundreds of megabytes.
std::size_t NachStrecke(std::string_view text, std::size_t von) {
  constexpr std::uint64_t Sieben = 0x7F7F7F7F7F7F7F7Fu;
  std::size_t run = 0, i = von;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t x = Acht(text, i) ^ AchtNullen;
    const std::uint64_t zero = ~(((x & Sieben) + Sieben) | x | Sieben);  // top bit of each '0'
    const std::size_t lead = zero == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(zero)) / 8;
    if (run + lead >= Stretch) return i + (Stretch - run);
    run = zero == 0 ? run + 8 : static_cast<std::size_t>(std::countl_zero(zero)) / 8;
  }
  for (; i < text.size(); ++i) {
    run = text[i] == '0' ? 0 : run + 1;
    if (run == Stretch) return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::string Zerlegen(std::string_view nummer) { return TMarken(nummer).Zerlegt(); }

std::string ZerlegenAnfang(std::string_view nummer, std::size_t zeichen) {
  if (zeichen >= nummer.size()) return TMarken(nummer, zeichen).Zerlegt();
  if (const std::size_t ende = NachStrecke(nummer, zeichen); ende != std::string_view::npos)
    return TMarken(nummer.substr(0, ende), zeichen).Zerlegt();
  if (const auto kurz = OhneLangeNullen(nummer, zeichen + 8)) return TMarken(*kurz, zeichen).Zerlegt();
  return TMarken(nummer, zeichen).Zerlegt();
}

}  // namespace trelbin
