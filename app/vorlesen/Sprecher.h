// TSprecher: the speech engine and the reading of one group after another, on a thread of its own.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTextToSpeech>
#include <QTimer>

#include <chrono>

namespace trelbin {

// Lives on its own thread, since an engine can take a second to start (speech-dispatcher is
// spawned and asked for its voices) and the window must not wait for it.
class TSprecher : public QObject {
  Q_OBJECT

 public:
  explicit TSprecher(std::chrono::milliseconds pause);
  ~TSprecher() override;

  // Loads the engine and takes a German voice where it has one; says by Bereit whether
  // there is anything to read with.
  void Einrichten();
  // Reads `texte` one after another with the pause between them, in place of any
  // reading before; Gelesen(lesung, fertig) says when the last is done (fertig) or the
  // engine failed on the way.
  void Lesen(const QStringList& texte, int lesung);
  // Stops at once; the reading that ran ends without Gelesen.
  void Anhalten();
  // The reading's speed, from -1 (slowest) through 0 (the engine's own) to 1, and the pause
  // between two texts; both hold for the texts said from now on.
  void Tempo(double tempo);
  void Pause(std::chrono::milliseconds pause);

 signals:
  void Bereit(bool verfuegbar);
  void Gelesen(int lesung, bool fertig);
  // Text `nr` (from 0) of reading `lesung` is given to the engine.
  void Beginnt(int lesung, int nr);

 private:
  void Zustand(QTextToSpeech::State zustand);
  void Sagen();
  void Ende(bool fertig = true);

  QTextToSpeech* stimme_ = nullptr;
  QTimer pause_{this};  // a child, so that it moves to the thread too
  QStringList rest_;
  int lesung_ = 0;
  int nr_ = 0;  // of the next text
  double tempo_ = 0;
  bool laeuft_ = false;
  // The engine has begun the present text, so its next Ready means that text is done
  // and not the late end of one stopped before.
  bool begonnen_ = false;
};

}  // namespace trelbin
