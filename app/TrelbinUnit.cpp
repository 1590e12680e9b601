// TTrelbinForm: the three handlers, the one load path, the file dialog, and what wires them.
#include "app/TrelbinUnit.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QShortcut>

#include <utility>

#include "app/Anwendungstitel.h"
#include "app/Anzeigetext.h"
#include "app/Dateiname.h"
#include "app/Fehleranzeige.h"
#include "app/ImHintergrund.h"
#include "app/Leertaste.h"
#include "ui_TrelbinUnit.h"

namespace trelbin {
namespace {

// The first local file among what is dragged, or nothing.
QString ErsteDatei(const QMimeData* daten) {
  if (daten && daten->hasUrls())
    for (const QUrl& url : daten->urls())
      if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

TTrelbinForm::TTrelbinForm(QWidget* parent) : QWidget(parent) {
  SetUpComponents();
  LayOut();
  platz_.Platzieren();
  ConnectHandlers();
  CreateShortcuts();
  TakeFocusFromClicks();
}

void TTrelbinForm::SetUpComponents() {
  Ui::TTrelbinForm entwurf;
  entwurf.setupUi(this);
  TrelbinladenButton = entwurf.TrelbinladenButton;
  Nr1Button = entwurf.Nr1Button;
  NextNrButton = entwurf.NextNrButton;
  Label1 = entwurf.Label1;
  Label2 = entwurf.Label2;
  NummerLabel = entwurf.NummerLabel;
  ZerlegtLabel = entwurf.ZerlegtLabel;
}

void TTrelbinForm::LayOut() {
  anordnung_.Anordnen();
  WidenForValues();
}

void TTrelbinForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
  QWidget::changeEvent(event);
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

void TTrelbinForm::TakeFocusFromClicks() {
  auto* leertaste = new TLeertaste(*this, {TrelbinladenButton, Nr1Button, NextNrButton});
  connect(leertaste, &TLeertaste::Gedrueckt, this, &TTrelbinForm::NextNrButtonClick);
}

// The number as loaded, never the grouped form with its spaces.
void TTrelbinForm::CopyNumber() {
  if (liste_.AktuelleNr() < 1) return;
  const std::string& nummer = liste_.Eintrag(liste_.AktuelleNr());
  QGuiApplication::clipboard()->setText(Volltext(nummer));
}

std::optional<QString> TTrelbinForm::ChooseFile() {
  QFileDialog dialog(this);
  TrelbinOpenDialog = &dialog;
  dialog.setObjectName("TrelbinOpenDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile lets a name that does not exist through to the load, whose open then says why.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter("Trelbin (*.txt)");
  dialog.setDefaultSuffix("txt");
  dialog.setDirectory(".");
  if (!gewaehlt_.isEmpty()) dialog.selectFile(gewaehlt_);
  platz_.Dialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

void TTrelbinForm::TrelbinladenButtonClick() {
  if (const std::optional<QString> name = ChooseFile()) LoadFile(*name);
}

// While work runs off this thread the event loop goes on; drops, which are not held back
// with the rest of the user's input, are refused meanwhile.
template <typename F>
auto TTrelbinForm::Work(F&& arbeit) {
  const QScopedValueRollback beschaeftigt(beschaeftigt_, true);
  return ImHintergrund(std::forward<F>(arbeit));
}

void TTrelbinForm::LoadFile(const QString& name) {
  gewaehlt_ = QFileInfo(name).absoluteFilePath();
  try {
    const std::int64_t eintraege = Work([this, datei = Dateiname(gewaehlt_)] { return liste_.Laden(datei); });
    if (eintraege > TNumberList::Plaetze)
      QMessageBox::information(this, Anwendungstitel(),
                               QString("Die Datei enthält %1 Nummern. Geladen wurden die ersten %2.")
                                   .arg(eintraege)
                                   .arg(TNumberList::Plaetze));
  } catch (...) {
    ZeigeFehler(this, std::current_exception());
  }
}

void TTrelbinForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!beschaeftigt_ && !ErsteDatei(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The load runs after the drop has ended, so the program the file came from is not kept waiting.
void TTrelbinForm::dropEvent(QDropEvent* event) {
  const QString name = ErsteDatei(event->mimeData());
  if (beschaeftigt_ || name.isEmpty()) return;
  event->acceptProposedAction();
  QMetaObject::invokeMethod(this, [this, name] { LoadFile(name); }, Qt::QueuedConnection);
}

// Only the start the labels can show is asked for, so a huge number mostly shows at once;
// one whose groups are settled only at its far end takes a while, and the window waits
// for it without freezing.
void TTrelbinForm::Nr1ButtonClick() {
  Show(Work([this] { return liste_.Nr1(MaxAnzeigeBytes); }));
}

void TTrelbinForm::NextNrButtonClick() {
  Show(Work([this] { return liste_.NextNr(MaxAnzeigeBytes); }));
}

void TTrelbinForm::Show(const TAnzeige& anzeige) {
  const bool utf8 = IstUtf8(anzeige.Nummer);
  NummerLabel->setText(Anzeigetext(anzeige.Nummer, utf8));
  ZerlegtLabel->setText(Anzeigetext(anzeige.Zerlegt, utf8));
  WidenForValues();
}

// A number and its groups are shown whole where the screen is wide enough; the window
// grows for them but does not shrink again, so it does not jump from number to number.
void TTrelbinForm::WidenForValues() {
  platz_.Verbreitern(anordnung_.WerteBreite());
}

}  // namespace trelbin
