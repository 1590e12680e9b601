// TSprecher: the engine's start, its German voice, and the texts said one by one with pauses.
#include "app/vorlesen/Sprecher.h"

#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>

namespace trelbin {
namespace {

// The program speaks German: the system's own German variant if the engine has it, else
// Germany's, else any German one.
std::optional<QLocale> DeutscheSprache(const QList<QLocale>& sprachen) {
  const auto hat = [&](const QLocale& sprache) { return sprachen.contains(sprache); };
  if (QLocale::system().language() == QLocale::German && hat(QLocale::system())) return QLocale::system();
  if (const QLocale deutschland(QLocale::German, QLocale::Germany); hat(deutschland)) return deutschland;
  const auto deutsch = std::find_if(sprachen.begin(), sprachen.end(),
                                    [](const QLocale& sprache) { return sprache.language() == QLocale::German; });
  if (deutsch != sprachen.end()) return *deutsch;
  return std::nullopt;
}

}  // namespace

TSprecher::TSprecher(std::chrono::milliseconds pause) {
  pause_.setSingleShot(true);
  pause_.setTimerType(Qt::PreciseTimer);
  pause_.setInterval(pause);
  connect(&pause_, &QTimer::timeout, this, &TSprecher::Sagen);
}

TSprecher::~TSprecher() { Anhalten(); }

void TSprecher::Einrichten() {
  // Without any engine Qt would complain on the terminal at each start; there is nothing to load.
  if (QTextToSpeech::availableEngines().isEmpty()) {
    emit Bereit(false);
    return;
  }
  stimme_ = new QTextToSpeech(this);
  if (stimme_->state() == QTextToSpeech::Error) {
    emit Bereit(false);
    return;
  }
  if (const std::optional<QLocale> deutsch = DeutscheSprache(stimme_->availableLocales())) stimme_->setLocale(*deutsch);
  if (tempo_ != 0) stimme_->setRate(tempo_);
  connect(stimme_, &QTextToSpeech::stateChanged, this, &TSprecher::Zustand);
  emit Bereit(!stimme_->availableVoices().isEmpty());
}

void TSprecher::Lesen(const QStringList& texte, int lesung) {
  if (!stimme_) return;
  Anhalten();
  rest_ = texte;
  lesung_ = lesung;
  nr_ = 0;
  laeuft_ = true;
  Sagen();
}

void TSprecher::Anhalten() {
  pause_.stop();
  rest_.clear();
  if (std::exchange(laeuft_, false) && stimme_) stimme_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

void TSprecher::Tempo(double tempo) {
  tempo_ = std::clamp(tempo, -1.0, 1.0);
  if (stimme_) stimme_->setRate(tempo_);
}

void TSprecher::Pause(std::chrono::milliseconds pause) { pause_.setInterval(pause); }

void TSprecher::Sagen() {
  if (rest_.isEmpty()) return Ende();
  begonnen_ = false;
  emit Beginnt(lesung_, nr_++);
  stimme_->say(rest_.takeFirst());
}

void TSprecher::Zustand(QTextToSpeech::State zustand) {
  if (!laeuft_) return;
  if (zustand == QTextToSpeech::Speaking) {
    begonnen_ = true;
  } else if (zustand == QTextToSpeech::Error) {
    Ende(false);
  } else if (zustand == QTextToSpeech::Ready && std::exchange(begonnen_, false)) {
    if (rest_.isEmpty())
      Ende();
    else
      pause_.start();
  }
}

void TSprecher::Ende(bool fertig) {
  laeuft_ = false;
  rest_.clear();
  emit Gelesen(lesung_, fertig);
}

}  // namespace trelbin
