// TVorleser: "Vorlesen" reads the shown number's groups aloud, and stops when asked or outrun.
#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <functional>

class QAction;
class QWidget;

namespace trelbin {

class TSprecher;

class TVorleser : public QObject {
  Q_OBJECT

 public:
  // Long enough to hear where a group ends, short enough not to wait for the next.
  static constexpr std::chrono::milliseconds GruppenPause{400};
  // The engine's speed runs from -1 to 1; a step is heard, and ten cross the range.
  static constexpr double TempoSchritt = 0.2;
  // A pause longer than a minute is no pace of reading any more.
  static constexpr std::chrono::milliseconds MaxPause{60'000};

  // What is read: a text for each group, what is told as each begins (its number, from 0),
  // and the end, by itself (true) or stopped (false).
  struct TLesung {
    QStringList Texte;
    int Art = 0;  // which of its caller's readings it is
    std::function<void(int nr)> Beginnt;
    std::function<void(bool fertig)> Ende;
  };
  // From the window's first drawing to the engine's loading.
  static constexpr std::chrono::milliseconds LadeAufschub{250};
  // How long the window's end waits for the speech thread to end a loaded engine before it
  // leaves the thread to the process's end: an engine that does not answer must not keep the
  // program running after its window has gone. One still loading is not waited for at all,
  // as speech-dispatcher takes a second or more to list its voices.
  static constexpr std::chrono::milliseconds EndeFrist{50};

  // `aktion` starts the reading and, pressed again, stops it; it stays disabled unless an
  // engine with a voice is found and there is a number to read. The engine is loaded off
  // the window's thread once `fenster` is first drawn; closing `fenster` stops the reading.
  TVorleser(QAction* aktion, QWidget* fenster);
  ~TVorleser() override;

  // The texts of the number now shown; a reading of the one before stops.
  void Nummer(const QStringList& texte);
  // Where the item's reading takes its texts from when it starts, in place of those Nummer
  // gave: a long number is read from the part on screen.
  void Quelle(std::function<TLesung()> quelle) { quelle_ = std::move(quelle); }
  // Whether the window lets the item read now; when not, it is disabled and its reading stops.
  void Erlauben(bool erlaubt);
  // Reads `lesung` in place of whatever is read now, which ends as stopped.
  void Lies(TLesung lesung);
  // Stops the reading, which ends as stopped.
  void Anhalten();
  // Whether an engine with a voice was found.
  bool Verfuegbar() const { return verfuegbar_; }
  // The speed and the pause between groups, for the texts said from now on.
  void Tempo(double tempo);
  double Tempo() const { return tempo_; }
  void Pause(std::chrono::milliseconds pause);
  std::chrono::milliseconds Pause() const { return pause_; }
  // Once the engine is loaded or found missing, as Bereit said.
  bool Geladen() const { return geladen_; }
  // From the start of a reading until it is stopped or its last group is said.
  bool Liest() const { return liest_; }
  // Which reading that is, as its TLesung says; 0 while none.
  int Art() const { return liest_ ? lesung_.Art : 0; }
  // Whether a window's end left a speech thread in its engine that is not cleaned up yet. The
  // program then ends without exit()'s clean-up, which would tear Qt and the engine down
  // under the thread.
  static bool Zurueckgelassen();

 signals:
  // Once the engine is loaded, or found missing.
  void Bereit(bool verfuegbar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Laden();
  void Umschalten();
  void Freigeben();
  void Geendet(bool fertig);

  QAction* aktion_;
  // Not a member by value: a thread that outlives the window is left to end on its own.
  QThread* faden_;
  TSprecher* sprecher_;
  QStringList texte_;
  std::function<TLesung()> quelle_;
  TLesung lesung_;  // the one read now
  bool vomKnopf_ = false;  // begun by the item
  double tempo_ = 0;
  std::chrono::milliseconds pause_ = GruppenPause;
  // Counts the readings, so that the late end of a stopped one does not end the next.
  int nummer_ = 0;
  bool liest_ = false;
  bool gemalt_ = false;
  bool geladen_ = false;
  bool verfuegbar_ = false;
  bool erlaubt_ = true;
};

}  // namespace trelbin
