// TEinpraegen: a timed look at the number before it is covered, whole or a group at a time, on a clock it is given.
#pragma once

#include <chrono>
#include <cstddef>

namespace trelbin {

// Without a timer of its own: the caller says what time it is, so that a test moves the
// clock on instead of waiting. Whole, the number stands for `Zeit`; a group at a time,
// one more group comes every `Takt` and the number is covered a `Takt` after the last.
class TEinpraegen {
 public:
  using TUhr = std::chrono::steady_clock;
  using TZeitpunkt = TUhr::time_point;

  struct TWahl {
    std::chrono::milliseconds Zeit{0};  // the look at the whole number; 0: none
    bool GruppeFuerGruppe = false;
    std::chrono::milliseconds Takt{1000};  // between one group and the next
  };
  enum class TPhase { Aus, Schauen, Abgelaufen };

  // Begins a look at a number of `gruppen` groups at `jetzt`; nothing to look at, or no
  // time chosen, begins nothing.
  bool Beginne(std::size_t gruppen, const TWahl& wahl, TZeitpunkt jetzt);
  // The clock has moved on to `jetzt`: whether what is shown changed.
  bool Weiter(TZeitpunkt jetzt);
  // Any key or action ends the look, as the window's keys end whatever runs.
  void Beende() { phase_ = TPhase::Aus; }

  TPhase Phase() const { return phase_; }
  // The groups shown so far: all of them unless a group at a time.
  std::size_t Gezeigt() const { return gezeigt_; }
  // The time left until the number is covered, counted in whole seconds as a countdown shows it.
  std::chrono::seconds Rest(TZeitpunkt jetzt) const;
  // When something next changes, for the caller's timer, and when the number is covered.
  TZeitpunkt Naechstes() const { return naechstes_; }
  TZeitpunkt Ende() const;

 private:
  TWahl wahl_;
  TPhase phase_ = TPhase::Aus;
  std::size_t gruppen_ = 0, gezeigt_ = 0;
  TZeitpunkt anfang_{}, naechstes_{};
};

}  // namespace trelbin
