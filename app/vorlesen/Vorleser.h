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
  // Where a reading takes its texts from when it starts, in place of those Nummer gave:
  // a long number is read from the part on screen.
  void Quelle(std::function<QStringList()> quelle) { quelle_ = std::move(quelle); }
  // Whether the window lets it read now; when not, the item is disabled and a reading stops.
  void Erlauben(bool erlaubt);
  // Once the engine is loaded or found missing, as Bereit said.
  bool Geladen() const { return geladen_; }
  // From the start of a reading until it is stopped or its last group is said.
  bool Liest() const { return liest_; }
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
  void Anhalten();
  void Freigeben();

  QAction* aktion_;
  // Not a member by value: a thread that outlives the window is left to end on its own.
  QThread* faden_;
  TSprecher* sprecher_;
  QStringList texte_;
  std::function<QStringList()> quelle_;
  // Counts the readings, so that the late end of a stopped one does not end the next.
  int lesung_ = 0;
  bool liest_ = false;
  bool gemalt_ = false;
  bool geladen_ = false;
  bool verfuegbar_ = false;
  bool erlaubt_ = true;
};

}  // namespace trelbin
