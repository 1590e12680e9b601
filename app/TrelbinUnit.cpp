// TTrelbinForm: the three handlers, the one load path, the file dialog, and the layout.
#include "app/TrelbinUnit.h"

#include <QAction>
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
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "app/Abfrage.h"
#include "app/Anwendungstitel.h"
#include "app/Anzeigetext.h"
#include "app/Dateiname.h"
#include "app/Fehleranzeige.h"
#include "app/Fensterlage.h"
#include "app/ImHintergrund.h"
#include "app/Kontextmenue.h"
#include "app/Wertezeilen.h"
#include "app/Zeilen.h"
#include "app/Zugang.h"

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
  AlsFenster(staticMetaObject);
  setupUi(this);
  Label1->setBeschriftet(NummerLabel);
  Label2->setBeschriftet(ZerlegtLabel);
  ErgebnisLabel_ = new TPrefixLabel(this);
  ErgebnisLabel_->setObjectName("ErgebnisLabel");
  ErgebnisLabel_->hide();
  zeilen_ = new TWerteZeilen(this, NummerLabel, ZerlegtLabel, ErgebnisLabel_);
  abfrage_ = new TAbfrage(this, NummerLabel, ZerlegtLabel, ErgebnisLabel_);
  connect(abfrage_, &TAbfrage::Geaendert, this, [this] {
    WidenForValues();
    UpdateActions();
  });
  new TKontextmenue(this);
  LayOut();
  PlaceOnScreen();
  ConnectHandlers();
  CreateActions();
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
  ErgebnisLabel_->move(lage_.Label1.x(), ErgebnisLabel_->y());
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

// The window's actions, in the order of its context menu; a later action added to the
// window shows up there as well.
void TTrelbinForm::CreateActions() {
  const auto add = [this](const QString& text, QList<QKeySequence> keys, void (TTrelbinForm::*handler)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
  };
  add("Trelbin laden", {QKeySequence::Open}, &TTrelbinForm::TrelbinladenButtonClick);
  add("Nummer 1", {Qt::Key_Home}, &TTrelbinForm::Nr1ButtonClick);
  add("next Nr.", {Qt::Key_Right, Qt::Key_PageDown}, &TTrelbinForm::NextNrButtonClick);
  add("vorige Nr.", {Qt::Key_Left, Qt::Key_PageUp}, &TTrelbinForm::PrevNrClick);
  kopieren_ = add("Nummer kopieren", {QKeySequence::Copy}, &TTrelbinForm::CopyNumber);
  abfragen_ = add("Abfragen", {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TTrelbinForm::AbfragenClick);
  add("Beenden", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TTrelbinForm::Quit);
  UpdateActions();
}

// What cannot act now is disabled: with no number shown, nothing to copy or recall.
void TTrelbinForm::UpdateActions() {
  const bool gezeigt = liste_.AktuelleNr() > 0;
  kopieren_->setEnabled(gezeigt && !abfrage_->Aktiv());
  abfragen_->setEnabled(gezeigt && !abfrage_->Aktiv() && !ZerlegtLabel->visibleText().trimmed().isEmpty());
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
  QGuiApplication::clipboard()->setText(Volltext(nummer, IstUtf8(nummer)));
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
  abfrage_->Beende();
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
  abfrage_->Beende();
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

void TTrelbinForm::PrevNrClick() {
  Show(Work([this] { return liste_.PrevNr(MaxAnzeigeBytes); }));
}

void TTrelbinForm::AbfragenClick() { abfrage_->Beginne(); }

void TTrelbinForm::Quit() { close(); }

// The groups are shown as far as the number is, so that both end at the same character.
void TTrelbinForm::Show(const TAnzeige& anzeige) {
  abfrage_->Vergiss();
  const bool utf8 = IstUtf8(anzeige.Nummer);
  const QString nummer = Anzeigetext(anzeige.Nummer, utf8);
  // Shown as UTF-8 the number is valid UTF-8; as Windows-1252 each character is one byte.
  const std::size_t bytes = utf8 ? static_cast<std::size_t>(nummer.toUtf8().size()) : static_cast<std::size_t>(nummer.size());
  NummerLabel->setText(nummer);
  ZerlegtLabel->setText(Volltext(GezeigteGruppen(anzeige.Zerlegt, anzeige.Nummer, bytes), utf8));
  WidenForValues();
  UpdateActions();
}

// A number and its groups are shown whole: on one line where the screen is wide enough,
// else in rows, and scrolled past the screen's height. The window grows for them but does
// not shrink again, so it does not jump from number to number. Where the window can be
// neither placed nor told where it is (Wayland), growing could take it off the screen, so
// there the values fit the size the window has.
void TTrelbinForm::WidenForValues() {
  const QScreen* screen = this->screen();
  const bool platzierbar = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  const bool fest = isMaximized() || isFullScreen() || !platzierbar || !screen;
  const QSize rahmen = Frame();
  const QSize raum = fest ? size() : screen->availableGeometry().size() - rahmen;
  const QString gruppen = abfrage_->Aktiv() ? abfrage_->Gruppen() : ZerlegtLabel->text();
  const QSize noetig = zeilen_->Lege(gruppen, raum, lage_.Rand);
  if (fest) return;
  const QSize neu = size().expandedTo(noetig.boundedTo(raum));
  if (neu == size()) return;
  resize(neu);
  if (isVisible()) move(SichtbareLage(QRect(frameGeometry().topLeft(), size() + rahmen), screen->availableGeometry()));
}

// Where the window keeps the size it is given, its values follow that size.
void TTrelbinForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isMaximized() || isFullScreen() || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    WidenForValues();
}

}  // namespace trelbin
