// Testsprecher: a speech engine for the tests that says nothing and records what it is asked.
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include "Sprechprotokoll.h"

namespace trelbin {
namespace {

class TTestsprecher : public QTextToSpeechEngine {
 public:
  explicit TTestsprecher(QList<QLocale> stimmen, QObject* parent)
      : QTextToSpeechEngine(parent), stimmen_(std::move(stimmen)), sprache_(stimmen_.value(0)) {
    TSprechprotokoll::Eines().Motor(+1);
  }
  ~TTestsprecher() override { TSprechprotokoll::Eines().Motor(-1); }

  QList<QLocale> availableLocales() const override { return stimmen_; }
  QList<QVoice> availableVoices() const override {
    if (!stimmen_.contains(sprache_)) return {};
    return {createVoice(sprache_.name(), sprache_, QVoice::Female, QVoice::Adult, {})};
  }

  void say(const QString& text) override {
    TSprechprotokoll& protokoll = TSprechprotokoll::Eines();
    // A text given while one is still said cuts that one off, as speech-dispatcher's does.
    if (protokoll.Spricht()) protokoll.Halt();
    const int lauf = ++lauf_;
    // Held, the text ends when the test says so, on the engine's own thread.
    protokoll.Sage(text, sprache_, tempo_, [selbst = QPointer<TTestsprecher>(this), lauf] {
      if (selbst) QMetaObject::invokeMethod(selbst, [selbst, lauf] { selbst->Fertig(lauf); }, Qt::QueuedConnection);
    });
    if (std::exchange(halt_, false)) {
      // The stop's end, told late, comes before the new text's start.
      QMetaObject::invokeMethod(this, [this] { Setze(QTextToSpeech::Ready); }, Qt::QueuedConnection);
      QMetaObject::invokeMethod(this, [this] { Setze(QTextToSpeech::Speaking); }, Qt::QueuedConnection);
    } else {
      Setze(QTextToSpeech::Speaking);
    }
    const TSprechprotokoll::TEinstellung einstellung = protokoll.Einstellung();
    if (einstellung.VersagtBei && text == *einstellung.VersagtBei) {
      QMetaObject::invokeMethod(this, [this] { Setze(QTextToSpeech::Error); }, Qt::QueuedConnection);
      return;
    }
    if (!einstellung.Festhalten)
      QTimer::singleShot(einstellung.Dauer, this, [this, lauf] { Fertig(lauf); });
  }
  void stop(QTextToSpeech::BoundaryHint) override {
    TSprechprotokoll::Eines().Halt();
    ++lauf_;
    if (TSprechprotokoll::Eines().Einstellung().SpaetesHalt)
      halt_ = true;
    else
      Setze(QTextToSpeech::Ready);
  }
  void pause(QTextToSpeech::BoundaryHint) override {}
  void resume() override {}
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  void synthesize(const QString&) override {}
#endif

  double rate() const override { return tempo_; }
  bool setRate(double tempo) override {
    tempo_ = tempo;
    return true;
  }
  double pitch() const override { return 0; }
  bool setPitch(double) override { return false; }
  QLocale locale() const override { return sprache_; }
  bool setLocale(const QLocale& sprache) override {
    if (!stimmen_.contains(sprache)) return false;
    sprache_ = sprache;
    return true;
  }
  double volume() const override { return 1; }
  bool setVolume(double) override { return false; }
  QVoice voice() const override { return availableVoices().value(0); }
  bool setVoice(const QVoice& stimme) override { return setLocale(stimme.locale()); }
  QTextToSpeech::State state() const override { return zustand_; }
  QTextToSpeech::ErrorReason errorReason() const override {
    return zustand_ == QTextToSpeech::Error ? QTextToSpeech::ErrorReason::Playback : QTextToSpeech::ErrorReason::NoError;
  }
  QString errorString() const override { return {}; }

 private:
  // Text `lauf` is said to its end, unless another came or it was stopped.
  void Fertig(int lauf) {
    if (lauf != lauf_ || zustand_ != QTextToSpeech::Speaking) return;
    TSprechprotokoll::Eines().Gesagt();
    Setze(QTextToSpeech::Ready);
  }
  void Setze(QTextToSpeech::State zustand) {
    if (std::exchange(zustand_, zustand) != zustand) emit stateChanged(zustand);
  }

  QList<QLocale> stimmen_;
  QLocale sprache_;
  QTextToSpeech::State zustand_ = QTextToSpeech::Ready;
  int lauf_ = 0;  // a stopped text's end comes to nothing
  double tempo_ = 0;
  bool halt_ = false;  // a stop whose end is not told yet
};

}  // namespace
}  // namespace trelbin

class TTestsprecherPlugin : public QObject, public QTextToSpeechPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "testsprecher.json")
  Q_INTERFACES(QTextToSpeechPlugin)

 public:
  QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                QString* fehler) const override {
    trelbin::TSprechprotokoll::Eines().Starte();
    // For the real program, which no test sets up from inside: a start that takes as many
    // milliseconds as TRELBIN_TESTSPRECHER_LANGSAM says, as speech-dispatcher's listing of its
    // voices can; said on stderr as it begins, so that a test knows when.
    if (const int langsam = qEnvironmentVariableIntValue("TRELBIN_TESTSPRECHER_LANGSAM"); langsam > 0) {
      std::fputs("Testsprecher: startet langsam\n", stderr);
      QThread::msleep(static_cast<unsigned long>(langsam));
    }
    const auto einstellung = trelbin::TSprechprotokoll::Eines().Einstellung();
    if (einstellung.Kaputt) {
      *fehler = QStringLiteral("kein Gerät");
      return nullptr;
    }
    return new trelbin::TTestsprecher(einstellung.Stimmen, parent);
  }
};

#include "Testsprecher.moc"
