// TTrelbinForm: the main window, which wires its buttons and labels to the number list.
#pragma once

#include <QString>
#include <QWidget>

#include "numberlist/NumberList.h"
#include "ui_TrelbinUnit.h"

class QFileDialog;

namespace trelbin {

// The form's components are its public members, as the layout in TrelbinUnit.ui names them.
class TTrelbinForm : public QWidget, public Ui::TTrelbinForm {
  Q_OBJECT

 public:
  explicit TTrelbinForm(QWidget* parent = nullptr);

  // Made when first needed: a file dialog costs more to build than the rest of the window.
  QFileDialog* TrelbinOpenDialog = nullptr;

 public slots:
  void TrelbinladenButtonClick();
  void Nr1ButtonClick();
  void NextNrButtonClick();

 private:
  void PlaceOnScreen();
  void CreateOpenDialog();
  void ConnectHandlers();
  void CreateShortcuts();
  void CopyNumber();
  bool ChooseFile();
  void Show(const TAnzeige& anzeige);

  void keyPressEvent(QKeyEvent* event) override;

  TNumberList liste_;
  QString gewaehlt_;  // the full name chosen last
};

}  // namespace trelbin
