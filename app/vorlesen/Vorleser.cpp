// TVorleser: the action's state, the speech thread's start and end, and what stops a reading.
#include "app/vorlesen/Vorleser.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "app/vorlesen/Sprecher.h"

namespace trelbin {
namespace {

// The speech threads left by their windows' ends and not yet deleted; only the window's
// thread counts them.
int zurueckgelassen = 0;

}  // namespace

bool TVorleser::Zurueckgelassen() { return zurueckgelassen > 0; }

TVorleser::TVorleser(QAction* aktion, QWidget* fenster)
    : QObject(fenster), aktion_(aktion), faden_(new QThread), sprecher_(new TSprecher(GruppenPause)) {
  aktion_->setEnabled(false);
  sprecher_->moveToThread(faden_);
  connect(faden_, &QThread::finished, sprecher_, &QObject::deleteLater);
  connect(sprecher_, &TSprecher::Bereit, this, [this](bool verfuegbar) {
    geladen_ = true;
    verfuegbar_ = verfuegbar;
    Freigeben();
    emit Bereit(verfuegbar);
  });
  // Failed on the way, a reading ends as stopped: a hearing does not go on to a recall of
  // groups never heard.
  connect(sprecher_, &TSprecher::Gelesen, this, [this](int lesung, bool fertig) {
    if (lesung == nummer_ && liest_) Geendet(fertig);
  });
  connect(sprecher_, &TSprecher::Beginnt, this, [this](int lesung, int nr) {
    if (lesung == nummer_ && liest_ && lesung_.Beginnt) lesung_.Beginnt(nr);
  });
  connect(aktion_, &QAction::triggered, this, &TVorleser::Umschalten);
  fenster->installEventFilter(this);
}

TVorleser::~TVorleser() {
  if (!faden_->isRunning()) {
    delete sprecher_;
    delete faden_;
    return;
  }
  // The thread's end deletes the speaker there, which stops what it says.
  faden_->quit();
  if (geladen_ && faden_->wait(QDeadlineTimer(EndeFrist))) {
    delete faden_;
    return;
  }
  // Still in the engine (loading it, or a speech-dispatcher that does not answer): the
  // program ends without it, and should the engine come back first, the thread cleans up
  // after itself.
  ++zurueckgelassen;
  connect(faden_, &QObject::destroyed, [] { --zurueckgelassen; });
  connect(faden_, &QThread::finished, faden_, &QObject::deleteLater);
}

// A while after the window is first drawn, so that the engine's start (loading its plugin,
// spawning speech-dispatcher) does not hold up the window's own way to the screen.
bool TVorleser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !std::exchange(gemalt_, true))
    QTimer::singleShot(LadeAufschub, this, &TVorleser::Laden);
  else if (event->type() == QEvent::Close)
    Anhalten();
  return QObject::eventFilter(watched, event);
}

void TVorleser::Laden() {
  if (faden_->isRunning()) return;
  faden_->start(QThread::LowPriority);
  QMetaObject::invokeMethod(sprecher_, &TSprecher::Einrichten);
}

void TVorleser::Nummer(const QStringList& texte) {
  texte_ = texte;
  Freigeben();
  Anhalten();
}

void TVorleser::Erlauben(bool erlaubt) {
  erlaubt_ = erlaubt;
  Freigeben();
  if (!erlaubt_ && vomKnopf_) Anhalten();
}

void TVorleser::Freigeben() { aktion_->setEnabled(verfuegbar_ && erlaubt_ && !texte_.isEmpty()); }

// Pressed again, it stops its own reading; another one it replaces.
void TVorleser::Umschalten() {
  if (liest_ && vomKnopf_) return Anhalten();
  TLesung lesung = quelle_ ? quelle_() : TLesung{texte_, 0, {}, {}};
  if (lesung.Texte.isEmpty()) return;
  Lies(std::move(lesung));
  vomKnopf_ = true;
}

void TVorleser::Lies(TLesung lesung) {
  if (!verfuegbar_ || lesung.Texte.isEmpty()) {
    if (lesung.Ende) lesung.Ende(false);
    return;
  }
  if (liest_) Geendet(false);
  lesung_ = std::move(lesung);
  liest_ = true;
  QMetaObject::invokeMethod(sprecher_, [sprecher = sprecher_, texte = lesung_.Texte, nummer = ++nummer_] {
    sprecher->Lesen(texte, nummer);
  });
}

void TVorleser::Anhalten() {
  if (!liest_) return;
  QMetaObject::invokeMethod(sprecher_, &TSprecher::Anhalten);
  Geendet(false);
}

// The reading's own end is told once, after its state is gone, so that it may begin another.
void TVorleser::Geendet(bool fertig) {
  liest_ = false;
  vomKnopf_ = false;
  const std::function<void(bool)> ende = std::exchange(lesung_, {}).Ende;
  if (ende) ende(fertig);
}

void TVorleser::Tempo(double tempo) {
  tempo_ = std::clamp(tempo, -1.0, 1.0);
  QMetaObject::invokeMethod(sprecher_, [sprecher = sprecher_, tempo = tempo_] { sprecher->Tempo(tempo); });
}

void TVorleser::Pause(std::chrono::milliseconds pause) {
  pause_ = std::max(pause, std::chrono::milliseconds(0));
  QMetaObject::invokeMethod(sprecher_, [sprecher = sprecher_, pause = pause_] { sprecher->Pause(pause); });
}

}  // namespace trelbin
