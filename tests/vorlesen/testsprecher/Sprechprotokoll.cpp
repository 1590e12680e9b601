// Sprechprotokoll: one record for the process, shared by the tests' engine and the tests.
#include "Sprechprotokoll.h"

#include <QMutexLocker>

namespace trelbin {

// A function-local static is built on the first call, and C++ makes that thread-safe, so the
// speech thread and the test may both come first.
TSprechprotokoll& TSprechprotokoll::Eines() {
  static TSprechprotokoll protokoll;
  return protokoll;
}

void TSprechprotokoll::Einstellen(const TEinstellung& einstellung) {
  QMutexLocker lock(&schloss_);
  einstellung_ = einstellung;
}

TSprechprotokoll::TEinstellung TSprechprotokoll::Einstellung() const {
  QMutexLocker lock(&schloss_);
  return einstellung_;
}

// The settings, the engine count and a waiting start stay as they are; with the clock invalid, the
// next text gets no NachEnde.
void TSprechprotokoll::Neu() {
  QMutexLocker lock(&schloss_);
  auftraege_.clear();
  ausreden_ = {};
  spricht_ = false;
  seitEnde_.invalidate();
}

QList<TAuftrag> TSprechprotokoll::Auftraege() const {
  QMutexLocker lock(&schloss_);
  return auftraege_;
}

QStringList TSprechprotokoll::Texte() const {
  QStringList texte;
  // Auftraege() locks and returns a copy; holding the lock here as well would deadlock, as QMutex
  // is not recursive.
  for (const TAuftrag& auftrag : Auftraege())
    texte << (auftrag.Text.isEmpty() ? QStringLiteral("Halt") : auftrag.Sprache + ": " + auftrag.Text);
  return texte;
}

bool TSprechprotokoll::Spricht() const {
  QMutexLocker lock(&schloss_);
  return spricht_;
}

void TSprechprotokoll::Sage(const QString& text, const QLocale& sprache, double tempo,
                            std::function<void()> ausreden) {
  QMutexLocker lock(&schloss_);
  std::optional<qint64> nachEnde;
  if (seitEnde_.isValid()) nachEnde = seitEnde_.elapsed();
  auftraege_.append(TAuftrag{text, sprache.name(), nachEnde, tempo});
  ausreden_ = std::move(ausreden);
  spricht_ = true;
}

void TSprechprotokoll::Ausreden() {
  std::function<void()> ausreden;
  {
    QMutexLocker lock(&schloss_);
    // Taken out under the lock, so a second call finds nothing to end, but run after it is
    // released: a callback that reaches Gesagt or Sage would otherwise lock schloss_ twice.
    ausreden = std::exchange(ausreden_, {});
  }
  if (ausreden) ausreden();
}

void TSprechprotokoll::Halt() {
  QMutexLocker lock(&schloss_);
  auftraege_.append(TAuftrag{});
  spricht_ = false;
  // After a stop the next text follows no pause of the reader's.
  seitEnde_.invalidate();
}

void TSprechprotokoll::Gesagt() {
  QMutexLocker lock(&schloss_);
  spricht_ = false;
  seitEnde_.start();
}

void TSprechprotokoll::Starte() {
  QMutexLocker lock(&schloss_);
  startet_ = true;
  // Bounded, so that a window that waits for its engine fails its test rather than hangs it.
  QDeadlineTimer frist(std::chrono::seconds(30));
  // wait() releases schloss_ while it blocks, so Startet and Loslassen can get in. The loop tests
  // Haengt again after a spurious wake-up, and the one deadline covers all rounds together.
  while (einstellung_.Haengt && losgelassen_.wait(&schloss_, frist)) {
  }
  startet_ = false;
}

bool TSprechprotokoll::Startet() const {
  QMutexLocker lock(&schloss_);
  return startet_;
}

void TSprechprotokoll::Loslassen() {
  QMutexLocker lock(&schloss_);
  // Cleared before the wake-up, or the loop in Starte would go back to waiting.
  einstellung_.Haengt = false;
  losgelassen_.wakeAll();
}

int TSprechprotokoll::Motoren() const {
  QMutexLocker lock(&schloss_);
  return motoren_;
}

void TSprechprotokoll::Motor(int dazu) {
  QMutexLocker lock(&schloss_);
  motoren_ += dazu;
}

}  // namespace trelbin
