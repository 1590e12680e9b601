// TTrelbinForm: the main window, which wires its buttons and labels to the number list.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/abfrage/Abfragestand.h"
#include "app/abfrage/Einpraegen.h"
#include "app/anzeige/PrefixLabel.h"
#include "app/anzeige/WertLabel.h"
#include "app/fenster/Fensterplatz.h"
#include "app/fenster/Formanordnung.h"
#include "app/vorlesen/Vorleser.h"
#include "numberlist/NumberList.h"

class QAction;
class QFileDialog;

namespace trelbin {

class TAbfrage;
class TLangzahl;
class TKontextmenue;
class TWerteZeilen;

class TTrelbinForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTrelbinForm(QWidget* parent = nullptr);

  // The form's components, as the stored layout in TrelbinUnit.ui names and places them.
  QPushButton* TrelbinladenButton = nullptr;
  QPushButton* Nr1Button = nullptr;
  QPushButton* NextNrButton = nullptr;
  TPrefixLabel* Label1 = nullptr;
  TPrefixLabel* Label2 = nullptr;
  TWertLabel* NummerLabel = nullptr;
  TWertLabel* ZerlegtLabel = nullptr;
  // The file dialog while it is shown. Each use has a dialog of its own, which is gone
  // when the choice is made, so no part of it (such as its name completer) stays behind.
  QPointer<QFileDialog> TrelbinOpenDialog;

  // The one way a file is loaded, whether it was chosen in the dialog, named on the
  // command line or dropped onto the window: errors go to the error box, the labels
  // stay as they are, and the dialog offers the name the next time.
  void LoadFile(const QString& name);
  // The choices for the recall, as the command line gives them and the menu "Üben" shows them.
  void SetPractice(const TAbfragestand::TWahl& wahl);
  // The timed look's choices, as the command line gives them.
  void SetLook(const TEinpraegen::TWahl& wahl);
  // The reading's speed (-1 to 1) and pause between groups, as the command line gives them.
  void SetSpeech(double tempo, std::chrono::milliseconds pause);

 public slots:
  void TrelbinladenButtonClick();
  void Nr1ButtonClick();
  void NextNrButtonClick();
  void PrevNrClick();
  void AbfragenClick();
  void EinpraegenClick();
  void HoerenClick();
  void FehlerVorlesenClick();
  void Quit();

 protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetUpComponents();
  void LayOut();
  void ConnectHandlers();
  void SetUpTrainer();
  void CreateActions();
  void CreatePracticeActions();
  void CreateSpeechActions(class QMenu* ueben);
  std::function<void()> LookTime(int sekunden);
  std::function<void()> LookPace(int millisekunden);
  void UpdateActions();
  void UpdateSpeechActions();
  void ChangeTempo(double schritt);
  TVorleser::TLesung ShownGroups() const;
  void RouteKeys();
  void CopyNumber();
  void GoToPosition();
  std::optional<QString> ChooseFile();
  void Show(std::shared_ptr<const TLangzahl> zahl);
  void WidenForValues(bool andereNummer = false);
  template <typename F>
  auto Work(F&& arbeit);
  template <typename F>
  void Abgefangen(F&& handler);

  TWerteZeilen* zeilen_ = nullptr;
  TAbfrage* abfrage_ = nullptr;
  TKontextmenue* kontextmenue_ = nullptr;
  QAction* kopieren_ = nullptr;
  QAction* abfragen_ = nullptr;
  QAction* gehezu_ = nullptr;
  QAction *bisHier_ = nullptr, *tipp_ = nullptr, *weiter_ = nullptr, *vergleichen_ = nullptr, *falscheUeben_ = nullptr;
  class QMenu* uebenMenue_ = nullptr;
  class QActionGroup *teile_ = nullptr, *zeiten_ = nullptr, *takte_ = nullptr, *pausen_ = nullptr;
  TAbfragestand::TWahl wahl_;
  TEinpraegen::TWahl einpraegen_;
  QAction* einpraegenAktion_ = nullptr;
  int gesprungen_ = 1;  // the place asked for last, offered again
  std::optional<TFormAnordnung> anordnung_;  // once the stored layout made the components
  TFensterplatz platz_{*this};
  TNumberList liste_;
  TVorleser* vorleser_ = nullptr;  // reads the shown number's groups aloud
  QAction *hoeren_ = nullptr, *langsamer_ = nullptr, *schneller_ = nullptr, *tempo_ = nullptr, *fehlerVorlesen_ = nullptr;
  enum class TLesart { Vorlesen = 1, Hoeren, Fehler };  // what is read: TVorleser::TLesung::Art
  bool Reads(TLesart art) const;
  QString gewaehlt_;           // the full name loaded last
  bool beschaeftigt_ = false;  // while a load or a show runs off the window's thread
  QMetaObject::Connection schirm_;  // lays out anew on another screen, once the window has one
};

}  // namespace trelbin
