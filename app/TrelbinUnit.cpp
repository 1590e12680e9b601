// TTrelbinForm: the three handlers, the file dialog and where the window opens.
#include "app/TrelbinUnit.h"

#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include "app/Anwendungstitel.h"
#include "app/Anzeigetext.h"
#include "app/Dateiname.h"
#include "app/Fehleranzeige.h"
#include "app/Fensterlage.h"
#include "app/ImHintergrund.h"

namespace trelbin {
namespace {
// Where the window was designed to open, frame included.
constexpr QPoint DesignLage{1226, 196};
}  // namespace

TTrelbinForm::TTrelbinForm(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  PlaceOnScreen();
  ConnectHandlers();
  CreateShortcuts();
}

void TTrelbinForm::PlaceOnScreen() {
  QScreen* screen = QGuiApplication::screenAt(DesignLage);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // The frame is not known before the window is shown; a classic frame is 8 wide and 27 high.
  const QRect frame(DesignLage, size() + QSize(8, 27));
  move(screen ? SichtbareLage(frame, screen->availableGeometry()) : DesignLage);
}

void TTrelbinForm::CreateOpenDialog() {
  TrelbinOpenDialog = new QFileDialog(this);
  TrelbinOpenDialog->setObjectName("TrelbinOpenDialog");
  TrelbinOpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile lets a name that does not exist through to the load, whose open then says why.
  TrelbinOpenDialog->setFileMode(QFileDialog::AnyFile);
  TrelbinOpenDialog->setNameFilter("Trelbin (*.txt)");
  TrelbinOpenDialog->setDefaultSuffix("txt");
  TrelbinOpenDialog->setDirectory(".");
}

void TTrelbinForm::ConnectHandlers() {
  connect(TrelbinladenButton, &QPushButton::clicked, this, &TTrelbinForm::TrelbinladenButtonClick);
  connect(Nr1Button, &QPushButton::clicked, this, &TTrelbinForm::Nr1ButtonClick);
  connect(NextNrButton, &QPushButton::clicked, this, &TTrelbinForm::NextNrButtonClick);
}

void TTrelbinForm::CreateShortcuts() {
  const auto add = [this](QKeySequence keys, void (TTrelbinForm::*handler)()) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
  };
  add(QKeySequence::Open, &TTrelbinForm::TrelbinladenButtonClick);
  add(Qt::Key_Home, &TTrelbinForm::Nr1ButtonClick);
  add(Qt::Key_Right, &TTrelbinForm::NextNrButtonClick);
  add(Qt::Key_PageDown, &TTrelbinForm::NextNrButtonClick);
  add(QKeySequence::Copy, &TTrelbinForm::CopyNumber);
}

// Space reaches the form only when no button has the focus: on a button it presses that button.
void TTrelbinForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
    NextNrButtonClick();
  else
    QWidget::keyPressEvent(event);
}

// The number as loaded, never the grouped form with its spaces.
void TTrelbinForm::CopyNumber() {
  if (liste_.AktuelleNr() < 1) return;
  const std::string& nummer = liste_.Eintrag(liste_.AktuelleNr());
  QGuiApplication::clipboard()->setText(Volltext(nummer, IstUtf8(nummer)));
}

bool TTrelbinForm::ChooseFile() {
  if (!TrelbinOpenDialog) CreateOpenDialog();
  if (!gewaehlt_.isEmpty()) TrelbinOpenDialog->selectFile(gewaehlt_);
  if (QScreen* screen = this->screen()) {
    TrelbinOpenDialog->adjustSize();
    TrelbinOpenDialog->move(DialogLage(TrelbinOpenDialog->frameSize(), screen->availableGeometry()));
  }
  if (TrelbinOpenDialog->exec() != QDialog::Accepted || TrelbinOpenDialog->selectedFiles().isEmpty()) return false;
  gewaehlt_ = TrelbinOpenDialog->selectedFiles().first();
  return true;
}

void TTrelbinForm::TrelbinladenButtonClick() {
  if (!ChooseFile()) return;
  try {
    const std::int64_t eintraege = ImHintergrund([this, datei = Dateiname(gewaehlt_)] { return liste_.Laden(datei); });
    if (eintraege > TNumberList::Plaetze)
      QMessageBox::information(this, Anwendungstitel(),
                               QString("Die Datei enthält %1 Nummern. Geladen wurden die ersten %2.")
                                   .arg(eintraege)
                                   .arg(TNumberList::Plaetze));
  } catch (...) {
    ZeigeFehler(this, std::current_exception());
  }
}

// Only the start the labels can show is asked for, so a huge number mostly shows at once;
// one whose groups are settled only at its far end takes a while, and the window waits
// for it without freezing.
void TTrelbinForm::Nr1ButtonClick() {
  Show(ImHintergrund([this] { return liste_.Nr1(MaxAnzeigeBytes); }));
}

void TTrelbinForm::NextNrButtonClick() {
  Show(ImHintergrund([this] { return liste_.NextNr(MaxAnzeigeBytes); }));
}

void TTrelbinForm::Show(const TAnzeige& anzeige) {
  const bool utf8 = IstUtf8(anzeige.Nummer);
  NummerLabel->setText(Anzeigetext(anzeige.Nummer, utf8));
  ZerlegtLabel->setText(Anzeigetext(anzeige.Zerlegt, utf8));
}

}  // namespace trelbin
