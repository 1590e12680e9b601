// Sprechprotokoll: what the tests' speech engine was asked to do, and how it is to behave.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QMutex>
#include <QWaitCondition>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace trelbin {

// One thing the engine was asked: a text to say in a language, or to stop.
struct TAuftrag {
  QString Text;    // empty for a stop
  QString Sprache;  // the engine's language when the text was given
  // Milliseconds since the engine ended the text before, when it was speaking one before.
  std::optional<qint64> NachEnde;
  double Tempo = 0;  // the engine's rate when the text was given
};

// Shared by the engine, which a plugin loader brings in, and the test that drives the window,
// and written from the speech thread: every access holds the lock.
class TSprechprotokoll {
 public:
  static TSprechprotokoll& Eines();

  // How the next engine is made: failing to start, and with which voices (a language each).
  struct TEinstellung {
    bool Kaputt = false;
    QList<QLocale> Stimmen{QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)};
    // A text is said until the engine is stopped, not at once.
    bool Festhalten = false;
    // The engine's start does not return until Loslassen, as with a speech-dispatcher
    // that does not answer.
    bool Haengt = false;
    // How long a text takes to say, where it is not held: 0, at once.
    std::chrono::milliseconds Dauer{0};
    // The end of a stopped text is told only after the next text was given, as by
    // speech-dispatcher, whose events come from its own thread after the next request.
    bool SpaetesHalt = false;
    // The engine fails as it begins to say this text, as one whose sound device went away.
    std::optional<QString> VersagtBei{};
  };
  void Einstellen(const TEinstellung& einstellung);
  TEinstellung Einstellung() const;

  void Neu();  // forgets what was asked and ended
  QList<TAuftrag> Auftraege() const;
  QStringList Texte() const;  // "de_DE: text" for each text, "Halt" for each stop
  bool Spricht() const;

  // Ends the text held now (see Festhalten), as if the engine had said it.
  void Ausreden();

  // Called by the engine.
  void Sage(const QString& text, const QLocale& sprache, double tempo, std::function<void()> ausreden);
  void Halt();
  void Gesagt();
  // Called by the plugin as it makes an engine: waits while the engine is to hang.
  void Starte();

  // Whether an engine's start is waiting in Starte now.
  bool Startet() const;
  // Lets a hanging start go on, and the next ones too.
  void Loslassen();
  // The engines made and not yet deleted; the engine counts itself by Motor(+1) and Motor(-1).
  int Motoren() const;
  void Motor(int dazu);

 private:
  mutable QMutex schloss_;
  TEinstellung einstellung_;
  QList<TAuftrag> auftraege_;
  QElapsedTimer seitEnde_;
  bool spricht_ = false;
  bool startet_ = false;
  int motoren_ = 0;
  QWaitCondition losgelassen_;
  std::function<void()> ausreden_;
};

}  // namespace trelbin
