// TTrelbinForm: the three handlers, the one load path, the file dialog, and what wires them.
#include "app/fenster/TrelbinUnit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/abfrage/Abfrage.h"
#include "app/anzeige/Ansage.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/Anwendungstitel.h"
#include "app/fenster/Auswahl.h"
#include "app/fenster/Dateiname.h"
#include "app/fenster/Fehleranzeige.h"
#include "app/fenster/ImHintergrund.h"
#include "app/fenster/Kontextmenue.h"
#include "app/fenster/Tastenweg.h"
#include "app/fenster/Zugang.h"
#include "app/vorlesen/Vorleser.h"
#include "app/vorlesen/Vorlesetext.h"
#include "ui_TrelbinUnit.h"

namespace trelbin {
namespace {

// The number and its groups as the window shows them, made off the window's thread.
std::shared_ptr<const TLangzahl> Bereit(TAnzeige anzeige) {
  return Langzahl(std::move(anzeige.Nummer), anzeige.Zerlegt);
}

// A place (from 0) told with the group that holds it: "Stelle 41: 40".
QString StelleUndGruppe(const TLangzahl& zahl, std::int64_t stelle) {
  const std::size_t an = zahl.GruppeVon(zahl.ByteAn(stelle));
  return QString("Stelle %1: %2")
      .arg(QLocale().toString(static_cast<qlonglong>(stelle + 1)))
      .arg(TPrefixLabel::Sichtbar(zahl.Text(an, zahl.GruppeAb(an + 1))));
}

QString Einpraegezeit(int sekunden) {
  return sekunden > 0 ? QString("Einprägezeit %1 s").arg(sekunden) : QStringLiteral("Einprägezeit aus");
}

// The pace of a look a group at a time: "Takt 1 s".
QString Takttext(int millisekunden) { return "Takt " + Sekundentext(millisekunden); }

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
  SetUpComponents();
  SetUpTrainer();
  LayOut();
  platz_.Platzieren();
  ConnectHandlers();
  CreateActions();
  RouteKeys();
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
  Label1->setBeschriftet(NummerLabel);
  Label2->setBeschriftet(ZerlegtLabel);
  anordnung_.emplace(TFormTeile{this, TrelbinladenButton, Nr1Button, NextNrButton, Label1, Label2, NummerLabel,
                                ZerlegtLabel});
}

// The recall, its result line, the rows of long numbers and the context menu.
void TTrelbinForm::SetUpTrainer() {
  zeilen_ = new TWerteZeilen(this, NummerLabel, ZerlegtLabel, Label2);
  abfrage_ = new TAbfrage(this, zeilen_, NummerLabel);
  // A hearing ended by a key stops its reading.
  connect(abfrage_, &TAbfrage::Unterbrochen, this, [this] {
    if (Reads(TLesart::Hoeren)) vorleser_->Anhalten();
  });
  connect(abfrage_, &TAbfrage::Geaendert, this, [this] {
    WidenForValues();
    UpdateActions();
  });
  kontextmenue_ = new TKontextmenue(*this);
  // A click on a group marks where the next recall begins, as going to its place does.
  connect(zeilen_, &TWerteZeilen::Gewaehlt, this, [this](std::int64_t stelle) {
    if (abfrage_->Aktiv()) return;
    abfrage_->Vergiss();
    zeilen_->GeheZu(stelle);
    gesprungen_ = static_cast<int>(std::min<std::int64_t>(stelle + 1, std::numeric_limits<int>::max()));
    WidenForValues();
    UpdateActions();
    Ansage(this, StelleUndGruppe(*zeilen_->Zahl(), stelle));
  });
}

void TTrelbinForm::LayOut() {
  anordnung_->Anordnen(platz_.Schirmraum());
  WidenForValues();
}

void TTrelbinForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
  // Maximised or back, the size may come before the state that says whether it is kept.
  if (event->type() == QEvent::WindowStateChange) WidenForValues();
  QWidget::changeEvent(event);
}

// Another screen may have less room, or more, for the form.
void TTrelbinForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!schirm_ && windowHandle()) schirm_ = connect(windowHandle(), &QWindow::screenChanged, this, &TTrelbinForm::LayOut);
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
  // A long number's rows, by keys the others leave free; in the menu while the rows scroll.
  const auto rollen = [this](const QString& text, QKeyCombination key, QAbstractSlider::SliderAction schritt) {
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setVisible(zeilen_->Rollt());
    // By keys, a screen reader is told where the rows now begin.
    connect(action, &QAction::triggered, zeilen_, [this, schritt] {
      zeilen_->Rolle(schritt);
      Ansage(this, zeilen_->Ansicht());
    });
    connect(zeilen_, &TWerteZeilen::RolltGeaendert, action, &QAction::setVisible);
    addAction(action);
  };
  rollen("Erste Zeile", Qt::CTRL | Qt::Key_Home, QAbstractSlider::SliderToMinimum);
  rollen("Zeile zurück", Qt::CTRL | Qt::Key_Up, QAbstractSlider::SliderSingleStepSub);
  rollen("Zeile weiter", Qt::CTRL | Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd);
  rollen("Seite zurück", Qt::CTRL | Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub);
  rollen("Seite weiter", Qt::CTRL | Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd);
  rollen("Letzte Zeile", Qt::CTRL | Qt::Key_End, QAbstractSlider::SliderToMaximum);
  gehezu_ = add("Gehe zu Stelle …", {QKeySequence(Qt::CTRL | Qt::Key_G)}, &TTrelbinForm::GoToPosition);
  kopieren_ = add("Nummer kopieren", {QKeySequence::Copy}, &TTrelbinForm::CopyNumber);
  abfragen_ = add("Abfragen", {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TTrelbinForm::AbfragenClick);
  einpraegenAktion_ = add("Einprägen", {QKeySequence(Qt::CTRL | Qt::Key_P)}, &TTrelbinForm::EinpraegenClick);
  hoeren_ = add("Hören und abfragen", {QKeySequence(Qt::CTRL | Qt::Key_H)}, &TTrelbinForm::HoerenClick);
  CreatePracticeActions();
  auto* vorlesen = new QAction("Vorlesen", this);
  vorlesen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  addAction(vorlesen);
  vorleser_ = new TVorleser(vorlesen, this);
  vorleser_->Quelle([this] { return ShownGroups(); });
  connect(vorleser_, &TVorleser::Bereit, this, &TTrelbinForm::UpdateActions);
  CreateSpeechActions(uebenMenue_);
  add("Beenden", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TTrelbinForm::Quit);
  UpdateActions();
}

// What cannot act now is disabled: with no number shown, nothing to copy or recall.
void TTrelbinForm::UpdateActions() {
  const bool gezeigt = liste_.AktuelleNr() > 0;
  kopieren_->setEnabled(gezeigt && !abfrage_->Aktiv());
  gehezu_->setEnabled(gezeigt && !abfrage_->Aktiv() && zeilen_->Zahl() && !zeilen_->Zahl()->Leer());
  abfragen_->setEnabled(gezeigt && abfrage_->Moeglich());
  einpraegenAktion_->setEnabled(gezeigt && abfrage_->Moeglich() && !abfrage_->Schaut() &&
                                (einpraegen_.GruppeFuerGruppe || einpraegen_.Zeit.count() > 0));
  // Read aloud, a covered number would be given away.
  // Nor during a look, which may not show all of it yet.
  vorleser_->Erlauben(!abfrage_->Aktiv() && abfrage_->Stand().Phase() == TAbfragestand::TPhase::Aus &&
                      !abfrage_->Hoert() && !abfrage_->Schaut());
  UpdateSpeechActions();
  const TAbfragestand& stand = abfrage_->Stand();
  const bool ergebnis = stand.Phase() == TAbfragestand::TPhase::Ergebnis;
  bisHier_->setVisible(abfrage_->Aktiv() && !stand.Uebt());
  tipp_->setVisible(abfrage_->Aktiv());
  // Also after the last part, where it says that the number has ended.
  weiter_->setVisible(stand.KannWeiter() || (ergebnis && !stand.Ergebnis().Geuebt));
  vergleichen_->setVisible(ergebnis && !stand.Ergebnis().Falsche.empty());
  falscheUeben_->setVisible(stand.KannUeben());
}

// The recall's own actions, in the menu while they can act, and the choices for the next
// recall in the submenu "Üben".
void TTrelbinForm::CreatePracticeActions() {
  const auto recall = [this](const QString& text, QList<QKeySequence> keys, void (TAbfrage::*handler)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setVisible(false);
    connect(action, &QAction::triggered, abfrage_, handler);
    addAction(action);
    return action;
  };
  // The keypad's Enter as well as Return, as for the check itself.
  bisHier_ = recall("Bis hier prüfen", {Qt::SHIFT | Qt::Key_Return, Qt::SHIFT | Qt::Key_Enter}, &TAbfrage::PruefeBisHier);
  tipp_ = recall("Tipp", {Qt::CTRL | Qt::Key_T}, &TAbfrage::Tipp);
  weiter_ = recall("Weiter", {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, &TAbfrage::Weiter);
  vergleichen_ = recall("Vergleichen", {Qt::CTRL | Qt::Key_E}, &TAbfrage::Vergleiche);
  falscheUeben_ = recall("Falsche üben", {Qt::CTRL | Qt::Key_F}, &TAbfrage::UebeFalsche);
  fehlerVorlesen_ = new QAction("Fehler vorlesen", this);
  fehlerVorlesen_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  fehlerVorlesen_->setVisible(false);
  connect(fehlerVorlesen_, &QAction::triggered, this, &TTrelbinForm::FehlerVorlesenClick);
  addAction(fehlerVorlesen_);

  auto* ueben = new QMenu("Üben", this);
  ueben->setObjectName("UebenMenue");
  auto* teile = teile_ = new QActionGroup(ueben);
  for (const auto& [text, gruppen] : {std::pair{"Ganze Nummer", 0}, {"5 Gruppen", 5}, {"10 Gruppen", 10}, {"20 Gruppen", 20}}) {
    QAction* teil = ueben->addAction(text);
    teil->setCheckable(true);
    teil->setData(gruppen);
    teil->setChecked(static_cast<std::size_t>(gruppen) == wahl_.Teil);
    teile->addAction(teil);
    connect(teil, &QAction::triggered, this, [this, gruppen] {
      wahl_.Teil = static_cast<std::size_t>(gruppen);
      abfrage_->Wahl(wahl_);
    });
  }
  ueben->addSeparator();
  const auto schalter = [this, ueben](const QString& text, bool TAbfragestand::TWahl::*feld) {
    QAction* action = ueben->addAction(text);
    action->setCheckable(true);
    action->setChecked(wahl_.*feld);
    connect(action, &QAction::toggled, this, [this, feld](bool an) {
      wahl_.*feld = an;
      abfrage_->Wahl(wahl_);
    });
  };
  schalter("Kette", &TAbfragestand::TWahl::Kette);
  schalter("Sofort prüfen", &TAbfragestand::TWahl::Sofort);
  // The timed look: off unless chosen; a group at a time at one a second unless another
  // pace is chosen.
  ueben->addSeparator();
  zeiten_ = new QActionGroup(ueben);
  for (const int sekunden : {0, 5, 10, 30, 60}) AddChoice(*zeiten_, sekunden, Einpraegezeit(sekunden), LookTime(sekunden));
  Choose(*zeiten_, 0, Einpraegezeit(0), LookTime(0));
  QAction* einzeln = ueben->addAction("Gruppe für Gruppe");
  einzeln->setCheckable(true);
  connect(einzeln, &QAction::toggled, this, [this](bool an) {
    einpraegen_.GruppeFuerGruppe = an;
    UpdateActions();
  });
  // In a menu of their own, so that "Üben" fits a small screen.
  takte_ = new QActionGroup(ueben->addMenu("Takt"));
  for (const int millisekunden : {500, 1000, 2000, 3000})
    AddChoice(*takte_, millisekunden, Takttext(millisekunden), LookPace(millisekunden));
  Choose(*takte_, 1000, Takttext(1000), LookPace(1000));
  uebenMenue_ = ueben;
  addAction(ueben->menuAction());
}

void TTrelbinForm::SetPractice(const TAbfragestand::TWahl& wahl) {
  wahl_ = wahl;
  abfrage_->Wahl(wahl_);
  for (QAction* action : teile_->actions())
    action->setChecked(static_cast<std::size_t>(action->data().toInt()) == wahl.Teil);
  for (QAction* action : uebenMenue_->actions()) {
    if (action->text() == "Kette") action->setChecked(wahl.Kette);
    if (action->text() == "Sofort prüfen") action->setChecked(wahl.Sofort);
  }
}

std::function<void()> TTrelbinForm::LookTime(int sekunden) {
  return [this, sekunden] {
    einpraegen_.Zeit = std::chrono::seconds(sekunden);
    UpdateActions();
  };
}

std::function<void()> TTrelbinForm::LookPace(int millisekunden) {
  return [this, millisekunden] { einpraegen_.Takt = std::chrono::milliseconds(millisekunden); };
}

void TTrelbinForm::SetLook(const TEinpraegen::TWahl& wahl) {
  einpraegen_ = wahl;
  const auto sekunden = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(wahl.Zeit).count());
  Choose(*zeiten_, sekunden, Einpraegezeit(sekunden), LookTime(sekunden));
  const auto takt = static_cast<int>(wahl.Takt.count());
  Choose(*takte_, takt, Takttext(takt), LookPace(takt));
  for (QAction* action : uebenMenue_->actions())
    if (action->text() == "Gruppe für Gruppe") action->setChecked(wahl.GruppeFuerGruppe);
  UpdateActions();
}

void TTrelbinForm::RouteKeys() {
  auto* tasten = new TTastenweg(*this, *abfrage_, {TrelbinladenButton, Nr1Button, NextNrButton});
  connect(tasten, &TTastenweg::Leertaste, this, &TTrelbinForm::NextNrButtonClick);
  connect(tasten, &TTastenweg::Menue, kontextmenue_, &TKontextmenue::ZeigeAmFokus);
}

// A right click anywhere in the window, or the Menu key as X11 and Wayland send it.
void TTrelbinForm::contextMenuEvent(QContextMenuEvent* event) {
  // A right click too: the number would be covered behind the menu.
  abfrage_->Unterbreche();
  kontextmenue_->Zeige(*event);
  event->accept();
}

// The number as loaded, never the grouped form with its spaces.
void TTrelbinForm::CopyNumber() {
  if (liste_.AktuelleNr() < 1) return;
  Abgefangen([this] { QGuiApplication::clipboard()->setText(Volltext(liste_.Eintrag(liste_.AktuelleNr()))); });
}

// Asks for a place in the number and shows the row that holds it, its group highlighted.
void TTrelbinForm::GoToPosition() {
  const TLangzahl* zahl = zeilen_->Zahl();
  if (!zahl || zahl->Leer() || abfrage_->Aktiv()) return;
  const QLocale sprache;
  const int hoechste = static_cast<int>(std::min<std::int64_t>(zahl->Zeichen(), std::numeric_limits<int>::max()));
  QInputDialog dialog(this);
  dialog.setObjectName("GeheZuDialog");
  dialog.setWindowTitle("Gehe zu Stelle");
  dialog.setInputMode(QInputDialog::IntInput);
  dialog.setIntRange(1, hoechste);
  dialog.setIntValue(std::clamp(gesprungen_, 1, hoechste));
  dialog.setLabelText(QString("Stelle (1 bis %1):").arg(sprache.toString(hoechste)));
  platz_.Dialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  gesprungen_ = dialog.intValue();
  zeilen_->GeheZu(gesprungen_ - 1);
  Ansage(this, StelleUndGruppe(*zahl, gesprungen_ - 1));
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
  abfrage_->Beende();
  if (const std::optional<QString> name = ChooseFile()) LoadFile(*name);
}

// While work runs off this thread the event loop goes on; drops, which are not held back
// with the rest of the user's input, are refused meanwhile.
template <typename F>
auto TTrelbinForm::Work(F&& arbeit) {
  const QScopedValueRollback beschaeftigt(beschaeftigt_, true);
  return ImHintergrund(std::forward<F>(arbeit));
}

// A handler's errors (a huge number's copy or groups finding too little memory) go to the
// error box; none may leave through Qt's event loop.
template <typename F>
void TTrelbinForm::Abgefangen(F&& handler) {
  try {
    handler();
  } catch (...) {
    ZeigeFehler(this, std::current_exception());
  }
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

// A huge number is grouped and made ready to show off the window's thread, and the window
// waits for it without freezing.
void TTrelbinForm::Nr1ButtonClick() {
  Abgefangen([this] { Show(Work([this] { return Bereit(liste_.Nr1()); })); });
}

void TTrelbinForm::NextNrButtonClick() {
  Abgefangen([this] { Show(Work([this] { return Bereit(liste_.NextNr()); })); });
}

void TTrelbinForm::PrevNrClick() {
  Abgefangen([this] { Show(Work([this] { return Bereit(liste_.PrevNr()); })); });
}

// From the group gone to or clicked last, else from the first.
void TTrelbinForm::AbfragenClick() { abfrage_->Beginne(zeilen_->GesprungeneGruppe().value_or(0)); }

// A timed look from the same group, then its recall.
void TTrelbinForm::EinpraegenClick() {
  abfrage_->Einpraege(zeilen_->GesprungeneGruppe().value_or(0), einpraegen_);
  UpdateActions();
}

void TTrelbinForm::Quit() { close(); }

void TTrelbinForm::Show(std::shared_ptr<const TLangzahl> zahl) {
  abfrage_->Vergiss();
  gesprungen_ = 1;
  zeilen_->Zahl(std::move(zahl));
  WidenForValues(true);
  // What is on screen, the number on one line or how long it is and its first row: the
  // number is enough, as its groups are the same digits again.
  const TLangzahl& gezeigt = *zeilen_->Zahl();
  Ansage(this, zeilen_->Spalten() == 0 ? NummerLabel->visibleText()
                                       : QString("%1 Stellen. %2")
                                             .arg(QLocale().toString(static_cast<qlonglong>(gezeigt.Zeichen())))
                                             .arg(zeilen_->Ansicht()));
  // Enough to know whether there is anything to read: a reading takes its texts as it starts.
  vorleser_->Nummer(Vorlesetexte(zeilen_->GruppenAbAnsicht(64)));
  UpdateActions();
}

// A number and its groups are shown whole: on one line where the screen is wide enough,
// else in rows, scrolled past the room there is. The window grows for them; for another
// number it also shrinks to what that one needs, unless the user sized it, but not within
// a recall of the same number, so that it does not jump as the answer is typed and checked.
void TTrelbinForm::WidenForValues(bool andereNummer) {
  platz_.Anpassen(zeilen_->Lege(platz_.Raum(), anordnung_->Rand(), abfrage_->Ergebnis(),
                                abfrage_->Aktiv() || abfrage_->Schaut() || abfrage_->Hoert()),
                  andereNummer);
}

// Where the window keeps the size it is given, its values follow that size.
void TTrelbinForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (platz_.Fest()) WidenForValues();
}

}  // namespace trelbin
