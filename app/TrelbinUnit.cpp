// TTrelbinForm: the three handlers, the one load path, the file dialog, and the layout.
#include "app/TrelbinUnit.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShowEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>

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
// Until the window is shown its frame is not known; a classic frame is 8 wide and 27 high.
constexpr QSize KlassischerRahmen{8, 27};

// The first local file among what is dragged, or nothing.
QString ErsteDatei(const QMimeData* daten) {
  if (daten && daten->hasUrls())
    for (const QUrl& url : daten->urls())
      if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

TTrelbinForm::TTrelbinForm(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  LayOut();
  PlaceOnScreen();
  ConnectHandlers();
  CreateShortcuts();
  TakeFocusFromClicks();
}

// The stored layout is the design for an 8-point font; the fonts in use may need more room.
void TTrelbinForm::LayOut() {
  if (entwurf_.Client.isEmpty())
    entwurf_ = {TrelbinladenButton->geometry(), Nr1Button->geometry(), NextNrButton->geometry(),
                Label1->pos(), Label2->pos(), NummerLabel->pos(), ZerlegtLabel->pos(),
                Label1->text(), Label2->text(), size()};
  const QFont wert = WertSchrift(font());
  NummerLabel->setFont(wert);
  ZerlegtLabel->setFont(wert);
  const auto knopf = [](const QPushButton* b) { return TKnopf{b->text(), b->sizeHint()}; };
  lage_ = FormLage(entwurf_, fontMetrics(), QFontMetrics(wert), knopf(TrelbinladenButton), knopf(Nr1Button),
                   knopf(NextNrButton));
  TrelbinladenButton->setGeometry(lage_.Laden);
  Nr1Button->setGeometry(lage_.Nr1);
  NextNrButton->setGeometry(lage_.NextNr);
  Label1->move(lage_.Label1);
  Label2->move(lage_.Label2);
  NummerLabel->move(lage_.Nummer);
  ZerlegtLabel->move(lage_.Zerlegt);
  setMinimumSize(lage_.Client);
  resize(size().expandedTo(lage_.Client));
  WidenForValues();
}

void TTrelbinForm::PlaceOnScreen() {
  QScreen* screen = QGuiApplication::screenAt(DesignLage);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect frame(DesignLage, size() + Frame());
  move(screen ? SichtbareLage(frame, screen->availableGeometry()) : DesignLage);
}

QSize TTrelbinForm::Frame() const {
  const QSize frame = frameGeometry().size() - size();
  return frame.isEmpty() ? KlassischerRahmen : frame;
}

// Where the platform knows the frame by the first showing, the place is made good with it.
void TTrelbinForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !std::exchange(gezeigt_, true)) PlaceOnScreen();
  QWidget::showEvent(event);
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

// Space means "next Nr." unless the user has gone to a button with Tab: the form holds
// the focus from the start, buttons take it only from Tab, and a click anywhere gives
// it back to the form, also a click on the button that holds it.
void TTrelbinForm::TakeFocusFromClicks() {
  for (QPushButton* button : {TrelbinladenButton, Nr1Button, NextNrButton}) button->installEventFilter(this);
  setFocus(Qt::OtherFocusReason);
}

bool TTrelbinForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) setFocus(Qt::MouseFocusReason);
  return QWidget::eventFilter(watched, event);
}

void TTrelbinForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
    NextNrButtonClick();
  else
    QWidget::keyPressEvent(event);
}

void TTrelbinForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
  QWidget::changeEvent(event);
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
  // Not shown yet, the dialog has no frame; the window manager gives it one like the window's.
  if (QScreen* screen = this->screen()) {
    dialog.adjustSize();
    dialog.move(DialogLage(dialog.size() + Frame(), screen->availableGeometry()));
  }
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
  beschaeftigt_ = true;
  struct TFertig {
    bool& beschaeftigt;
    ~TFertig() { beschaeftigt = false; }
  } fertig{beschaeftigt_};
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
  if (isMaximized() || isFullScreen()) return;
  int breite = std::max(NummerLabel->geometry().right(), ZerlegtLabel->geometry().right()) + 1 + lage_.Rand;
  const QScreen* screen = this->screen();
  const QSize rahmen = Frame();
  if (screen) breite = std::min(breite, screen->availableGeometry().width() - rahmen.width());
  if (breite <= width()) return;
  resize(breite, height());
  if (screen && isVisible())
    move(SichtbareLage(QRect(frameGeometry().topLeft(), size() + rahmen), screen->availableGeometry()));
}

}  // namespace trelbin
