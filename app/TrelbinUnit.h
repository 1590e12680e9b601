// TTrelbinForm: the main window, which wires its buttons and labels to the number list.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

#include "app/Formlage.h"
#include "numberlist/NumberList.h"
#include "ui_TrelbinUnit.h"

class QAction;
class QFileDialog;

namespace trelbin {

class TAbfrage;
class TWerteZeilen;

// The form's components are its public members, as the layout in TrelbinUnit.ui names them.
class TTrelbinForm : public QWidget, public Ui::TTrelbinForm {
  Q_OBJECT

 public:
  explicit TTrelbinForm(QWidget* parent = nullptr);

  // The one way a file is loaded, whether it was chosen in the dialog, named on the
  // command line or dropped onto the window: errors go to the error box, the labels
  // stay as they are, and the dialog offers the name the next time.
  void LoadFile(const QString& name);

  // The file dialog while it is shown. Each use has a dialog of its own, which is gone
  // when the choice is made, so no part of it (such as its name completer) stays behind.
  QPointer<QFileDialog> TrelbinOpenDialog;

 public slots:
  void TrelbinladenButtonClick();
  void Nr1ButtonClick();
  void NextNrButtonClick();
  void PrevNrClick();
  void AbfragenClick();
  void Quit();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void LayOut();
  void PlaceOnScreen();
  QSize Frame() const;
  void ConnectHandlers();
  void CreateActions();
  void UpdateActions();
  void TakeFocusFromClicks();
  void CopyNumber();
  std::optional<QString> ChooseFile();
  void Show(const TAnzeige& anzeige);
  void WidenForValues();
  template <typename F>
  auto Work(F&& arbeit);

  TPrefixLabel* ErgebnisLabel_;  // the result of a recall, below the values
  TAbfrage* abfrage_;
  TWerteZeilen* zeilen_;
  QAction* kopieren_ = nullptr;
  QAction* abfragen_ = nullptr;
  TEntwurf entwurf_;
  TFormLage lage_;
  TNumberList liste_;
  QString gewaehlt_;         // the full name loaded last
  bool beschaeftigt_ = false;  // while a load or a show runs off the window's thread
  bool gezeigt_ = false;       // once shown, the user's place, not the designed one
};

}  // namespace trelbin
