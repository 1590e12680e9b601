// TEinpraegen: the end of the look and each group's turn worked out from when it began.
#include "app/abfrage/Einpraegen.h"

#include <algorithm>

namespace trelbin {

bool TEinpraegen::Beginne(std::size_t gruppen, const TWahl& wahl, TZeitpunkt jetzt) {
  phase_ = TPhase::Aus;
  if (gruppen == 0 || (wahl.GruppeFuerGruppe ? wahl.Takt.count() <= 0 : wahl.Zeit.count() <= 0)) return false;
  wahl_ = wahl;
  gruppen_ = gruppen;
  anfang_ = jetzt;
  phase_ = TPhase::Schauen;
  gezeigt_ = wahl_.GruppeFuerGruppe ? 1 : gruppen_;
  naechstes_ = wahl_.GruppeFuerGruppe ? anfang_ + wahl_.Takt : Ende();
  return true;
}

// Whole, the look's own time; a group at a time, the last group's turn and one more.
TEinpraegen::TZeitpunkt TEinpraegen::Ende() const {
  return wahl_.GruppeFuerGruppe ? anfang_ + wahl_.Takt * static_cast<long>(gruppen_) : anfang_ + wahl_.Zeit;
}

bool TEinpraegen::Weiter(TZeitpunkt jetzt) {
  if (phase_ != TPhase::Schauen) return false;
  if (jetzt >= Ende()) {
    phase_ = TPhase::Abgelaufen;
    gezeigt_ = gruppen_;
    return true;
  }
  if (!wahl_.GruppeFuerGruppe) return false;
  // However late the clock is asked, each group has come whose turn is past.
  const auto schritte = static_cast<std::size_t>((jetzt - anfang_) / wahl_.Takt);
  const std::size_t gezeigt = std::min(gruppen_, schritte + 1);
  naechstes_ = anfang_ + wahl_.Takt * static_cast<long>(gezeigt);
  if (gezeigt == gezeigt_) return false;
  gezeigt_ = gezeigt;
  return true;
}

std::chrono::seconds TEinpraegen::Rest(TZeitpunkt jetzt) const {
  if (phase_ != TPhase::Schauen) return std::chrono::seconds{0};
  const auto rest = std::max(Ende() - jetzt, TUhr::duration::zero());
  // Rounded up: "3" stands until three seconds are gone, "0" never while looking.
  return std::chrono::ceil<std::chrono::seconds>(rest);
}

}  // namespace trelbin
