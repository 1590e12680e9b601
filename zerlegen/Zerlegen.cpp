// Zerlegen: the marking passes and the output pass, each linear in the text's length.
#include "zerlegen/Zerlegen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace trelbin {
namespace {

// Marks, one per position 1..n; index 0 always reads 0.
//   > 0  a count (zeros still free behind the position, later the length of an ungrouped run)
//     0  not in a group
//    -1  begins a group (a space goes in front of it)
// -2..-4 belongs to the group begun before it
// Counts reach the text's length, so Mark is wide enough for it.
template <typename Mark>
class TMarken {
 public:
  explicit TMarken(std::string_view text)
      : s_(text), n_(static_cast<std::int64_t>(text.size())), m_(text.size() + 1, 0) {}

  std::string Zerlegt() {
    if (n_ == 0) return {};
    ZeroCounts();
    DigitWithThreeZeros();
    DigitWithTwoZeros();
    LoneInFrontOfGroup();
    LoneBehindGroup();
    DigitWithOneZero();
    LoneBetweenGroups();
    LoneFirst();
    LoneLast();
    Runs();
    SplitRuns();
    return Output();
  }

 private:
  bool Zero(std::int64_t i) const { return s_[static_cast<std::size_t>(i - 1)] == '0'; }
  Mark& M(std::int64_t i) { return m_[static_cast<std::size_t>(i)]; }

  void Set(std::int64_t from, std::initializer_list<Mark> marks) {
    for (Mark v : marks) M(from++) = v;
  }

  // Pass 1: the zeros directly behind each position, counted from the back in one sweep.
  void ZeroCounts() {
    M(n_) = 0;
    for (std::int64_t i = n_ - 1; i >= 1; --i) M(i) = Zero(i + 1) ? M(i + 1) + 1 : 0;
  }

  // Pass 2. Each new group's zeros are taken off the counts in front of it by a walk
  // back over the positive marks. Taken literally that is quadratic on a long run of
  // zeros, so the walks are kept lazily: within one run of zeros the positive marks
  // rise by one per step to the left, so a walk always covers the whole stretch from
  // the run's first position up to where it starts. One pending amount for that
  // stretch [lo_, hi_] stands for all of them, and is written out only where a
  // position leaves the stretch.
  std::int64_t lo_ = 1, hi_ = 0;
  Mark pending_ = 0;

  Mark Current(std::int64_t j) { return j >= lo_ && j <= hi_ ? M(j) - pending_ : M(j); }

  // Writes the pending amount into every position above k and shrinks the stretch to end at k.
  void SettleAbove(std::int64_t k) {
    for (std::int64_t j = std::max(k + 1, lo_); j <= hi_; ++j) M(j) -= pending_;
    hi_ = std::min(hi_, std::max(k, lo_ - 1));
  }

  // Subtracts d from the positive marks from w down to the first mark that is not positive.
  void Walk(std::int64_t w, Mark d) {
    if (w < 1 || Current(w) <= 0) return;
    if (w >= lo_ && w <= hi_) {
      SettleAbove(w);
      pending_ += d;
      return;
    }
    SettleAbove(0);
    // The stretch begins at the digit in front of the zeros, or at position 1.
    std::int64_t x = w;
    while (x > 1 && Zero(x)) --x;
    lo_ = x;
    hi_ = w;
    pending_ = d;
  }

  void DigitWithThreeZeros() {
    for (std::int64_t i = n_ - 3; i >= 1; --i) {
      SettleAbove(i);
      if (Current(i) != 3) continue;
      const bool singleTail = i + 4 == n_ || (i + 5 <= n_ && M(i + 5) == -1);
      if (!singleTail) {
        SettleAbove(i - 1);
        Set(i, {-1, -2, -3, -4});
        Walk(i - 1, 4);
      } else if (Zero(i)) {
        Set(i + 1, {-1, -2, -3, -4});
        Walk(i, 3);
      } else {
        SettleAbove(i - 1);
        Set(i, {-1, -2, -3, -1, -2});
      }
    }
    SettleAbove(0);
  }

  // Pass 3
  void DigitWithTwoZeros() {
    for (std::int64_t i = n_ - 2; i >= 1; --i)
      if (M(i) == 2) Set(i, {-1, -2, -3});
  }

  // Pass 4
  void LoneInFrontOfGroup() {
    for (std::int64_t i = n_ - 2; i >= 2; --i)
      if (M(i) == 0 && (M(i - 1) < 0 || i == 2) && M(i + 1) < 0 && !(i + 4 <= n_ && M(i + 4) == -4))
        Set(i, {-1, -2, -3, -4});
  }

  // Pass 5
  void LoneBehindGroup() {
    for (std::int64_t i = n_; i >= 4; --i) {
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
    for (std::int64_t i = n_ - 1; i >= 1; --i)
      if (M(i) == 1) Set(i, {-1, -2});
  }

  // Pass 7
  void LoneBetweenGroups() {
    for (std::int64_t i = 1; i <= n_ - 1; ++i) {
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

  // Pass 10: the length of each run of ungrouped positions, counted from the back in one
  // sweep. Each position is looked at before it is overwritten, so the counts see the
  // marks as they were when the pass began.
  void Runs() {
    Mark run = 0;
    for (std::int64_t i = n_; i >= 1; --i) {
      run = M(i) == 0 ? run + 1 : 0;
      if (M(i) == 0) M(i) = run;
    }
  }

  // Pass 11: pairs off the front of a long run, then makes the rest one group. Every
  // position is turned from positive to negative at most once, so this stays linear.
  void SplitRuns() {
    for (std::int64_t i = 1; i <= n_ - 1; ++i) {
      if (M(i) > 4) Set(i, {-1, -2});
      if (M(i) >= 1 && M(i) <= 4) {
        M(i) = -1;
        for (std::int64_t j = i + 1; j <= n_ && M(j) > 0; ++j) M(j) = -2;
      }
    }
  }

  // Pass 12
  std::string Output() {
    const auto groups = std::count(m_.begin() + 1, m_.end(), Mark{-1});
    std::string out;
    out.reserve(s_.size() + static_cast<std::size_t>(groups));
    for (std::int64_t i = 1; i <= n_; ++i) {
      if (M(i) == -1) out += ' ';
      out += s_[static_cast<std::size_t>(i - 1)];
    }
    return out;
  }

  std::string_view s_;
  std::int64_t n_;
  std::vector<Mark> m_;
};

}  // namespace

std::string Zerlegen(std::string_view nummer) {
  // Narrow marks halve the working memory for every text a person could memorise.
  if (nummer.size() < static_cast<std::size_t>(INT32_MAX)) return TMarken<std::int32_t>(nummer).Zerlegt();
  return TMarken<std::int64_t>(nummer).Zerlegt();
}

}  // namespace trelbin
