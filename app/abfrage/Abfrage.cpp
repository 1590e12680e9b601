// TAbfrage: the keys of a recall, the shape of the groups, and the check through Vergleiche.
#include "app/abfrage/Abfrage.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/anzeige/Ansage.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/WertLabel.h"

namespace trelbin {
namespace {

// Tab too: the focus stays with the answer, where Space is a group break, not a button's.
// With Ctrl they are the rows' keys, which a recall leaves to the window.
bool NurNavigation(const QKeyEvent& taste) {
  if (taste.modifiers() & Qt::ControlModifier) return false;
  switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

bool IstEingabe(const QKeyEvent& taste) {
  if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = taste.text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// "Einprägen, 1 Sekunde", "Einprägen, 10 Sekunden".
QString Einpraegetext(std::chrono::seconds sekunden) {
  return sekunden.count() == 1 ? QStringLiteral("Einprägen, 1 Sekunde") : QString("Einprägen, %1 Sekunden").arg(sekunden.count());
}

}  // namespace

TAbfrage::TAbfrage(QWidget* fenster, TWerteZeilen* zeilen, TWertLabel* nummer)
    : QObject(fenster), fenster_(fenster), zeilen_(zeilen), nummerLabel_(nummer) {}

bool TAbfrage::Moeglich() const {
  const TLangzahl* zahl = zeilen_->Zahl();
  if (Aktiv() || !zahl) return false;
  // Past what one line ever holds there is something to recall; a short number may hold
  // nothing that is drawn.
  return zahl->Bytes() > MaxAnzeigeBytes || !TPrefixLabel::Sichtbar(zahl->Text(0, zahl->Bytes())).trimmed().isEmpty();
}

// A recall need not take more than twice the number, nor less than twice what one line holds.
qsizetype TAbfrage::MaxAntwort() const {
  const TLangzahl* zahl = zeilen_->Zahl();
  return 2 * std::max<qsizetype>(MaxAnzeigeZeichen, zahl ? static_cast<qsizetype>(zahl->Zeichen()) : 0);
}

void TAbfrage::Beginne(std::size_t ab, const QString& anlass) {
  if (!Moeglich()) return;
  Vergiss();
  if (!stand_.Beginne(zeilen_->Geteilt(), ab)) return;
  zeilen_->Abdecken(&stand_);
  emit Geaendert();
  Ansage(fenster_, anlass + Teiltext());
  // The keys go to the answer, not to a button reached with Tab.
  fenster_->setFocus(Qt::OtherFocusReason);
}

void TAbfrage::Pruefe(bool bisHier) {
  if (!Aktiv()) return;
  const bool uebte = stand_.Uebt();
  const std::size_t gruppe = stand_.Von();
  stand_.Pruefe(bisHier);
  if (uebte && stand_.Uebt()) {
    // On to the next wrong group, or the same again.
    emit Geaendert();
    Ansage(fenster_, stand_.Von() == gruppe
                         ? QString("Gruppe %1 falsch, noch einmal").arg(gruppe + 1)
                         : QString("Gruppe %1 richtig. Gruppe %2").arg(gruppe + 1).arg(stand_.Von() + 1));
    return;
  }
  ZeigeErgebnis();
}

// The result below the part, told with the wrong groups as they are right.
void TAbfrage::ZeigeErgebnis() {
  if (!ergebnisLabel_) {
    ergebnisLabel_ = new TPrefixLabel(fenster_);
    ergebnisLabel_->setObjectName("ErgebnisLabel");
  }
  const TAbfragestand::TErgebnis& ergebnis = stand_.Ergebnis();
  ergebnisLabel_->setText(Ergebnistext(ergebnis));
  QStringList falsche;
  const TLangzahl& zahl = *stand_.Zahl();
  for (std::size_t k = 0; k < ergebnis.Falsche.size() && k < 10; ++k) {
    const std::size_t g = ergebnis.Falsche[k];
    falsche << QString("Gruppe %1, %2").arg(g + 1).arg(zahl.Text(zahl.GruppenAnfang(g), zahl.GruppenAnfang(g + 1)));
  }
  const QString zugang = falsche.isEmpty() ? QString() : "falsch: " + falsche.join("; ");
  ergebnisLabel_->setAccessibleDescription(zugang);
  ergebnisLabel_->show();
  emit Geaendert();
  // Told this one way on every Qt, so that none says it twice.
  Ansage(fenster_, zugang.isEmpty() ? ergebnisLabel_->text() : ergebnisLabel_->text() + ". " + zugang);
}

void TAbfrage::Tipp() {
  if (!Aktiv()) return;
  const std::optional<std::size_t> g = stand_.Tipp();
  if (!g) return;
  emit Geaendert();
  const TLangzahl& zahl = *stand_.Zahl();
  Ansage(fenster_, "Tipp: " + zahl.Text(zahl.GruppenAnfang(*g), zahl.GruppenAnfang(*g + 1)));
}

// "Abfrage" for the whole number, else which groups the part takes.
QString TAbfrage::Teiltext() const {
  if (stand_.Von() == 0 && stand_.Bis() == stand_.Zahl()->Gruppen()) return QStringLiteral("Abfrage");
  return QString("Abfrage, Gruppe %1 bis %2 von %3").arg(stand_.Von() + 1).arg(stand_.Bis()).arg(stand_.Zahl()->Gruppen());
}

void TAbfrage::Weiter() {
  if (stand_.Phase() == TAbfragestand::TPhase::Ergebnis && !stand_.KannWeiter() && !stand_.Ergebnis().Geuebt) {
    // Past the last part there is nothing to go on to: said, not silently ignored.
    Ansage(fenster_, QStringLiteral("Ende der Nummer"));
    return;
  }
  if (!stand_.Weiter()) return;
  if (ergebnisLabel_) ergebnisLabel_->hide();
  emit Geaendert();
  Ansage(fenster_, Teiltext());
  fenster_->setFocus(Qt::OtherFocusReason);
}

void TAbfrage::Vergleiche() {
  if (stand_.Phase() != TAbfragestand::TPhase::Ergebnis) return;
  stand_.Vergleiche();
  emit Geaendert();
  if (!stand_.Vergleicht()) return;
  QStringList paare;
  const TLangzahl& zahl = *stand_.Zahl();
  for (std::size_t k = 0; k < stand_.Ergebnis().Falsche.size() && k < 10; ++k) {
    const std::size_t g = stand_.Ergebnis().Falsche[k];
    const TAbdeckung::TSicht sicht = stand_.Sicht(g);
    paare << QString("Gruppe %1: %2 statt %3")
                 .arg(g + 1)
                 .arg(sicht.Getippt && !sicht.Getippt->isEmpty() ? *sicht.Getippt : QStringLiteral("nichts"))
                 .arg(zahl.Text(zahl.GruppenAnfang(g), zahl.GruppenAnfang(g + 1)));
  }
  Ansage(fenster_, paare.join("; "));
}

void TAbfrage::UebeFalsche() {
  if (!stand_.UebeFalsche()) return;
  if (ergebnisLabel_) ergebnisLabel_->hide();
  emit Geaendert();
  Ansage(fenster_, QString("Falsche üben: Gruppe %1").arg(stand_.Von() + 1));
  fenster_->setFocus(Qt::OtherFocusReason);
}

// The groups not come yet stand blank; those before the look's first, as they are.
TAbdeckung::TSicht TAbfrage::TBlickSicht::Sicht(std::size_t gruppe) const {
  TSicht sicht;
  if (gruppe >= Ab + blick_.Gezeigt()) {
    sicht.Art = TArt::Leer;
    sicht.Getippt = QString();
  }
  return sicht;
}

std::optional<std::size_t> TAbfrage::TBlickSicht::Schreibstelle() const {
  if (!zeilen_.Zahl() || blick_.Gezeigt() == 0) return std::nullopt;
  return zeilen_.Zahl()->GruppenAnfang(Ab + blick_.Gezeigt() - 1);
}

// The number's label stays empty; the groups before the part stand as they are.
TAbdeckung::TSicht TAbfrage::THoerSicht::Sicht(std::size_t gruppe) const {
  TSicht sicht;
  if (gruppe < Ab) return sicht;
  sicht.Getippt = QString();
  if (gruppe >= Bis) {
    sicht.Art = TArt::Leer;
  } else {
    sicht.Art = TArt::Form;
    if (gruppe < Ab + Gehoert) sicht.Gefuellt = std::numeric_limits<int>::max();
  }
  return sicht;
}

std::optional<std::size_t> TAbfrage::THoerSicht::Schreibstelle() const {
  if (!zeilen_.Zahl()) return std::nullopt;
  return zeilen_.Zahl()->GruppenAnfang(Ab + std::max<std::size_t>(Gehoert, 1) - 1);
}

TPrefixLabel* TAbfrage::Ergebniszeile() {
  if (!ergebnisLabel_) {
    ergebnisLabel_ = new TPrefixLabel(fenster_);
    ergebnisLabel_->setObjectName("ErgebnisLabel");
  }
  return ergebnisLabel_;
}

// A group at a time, the groups come are those the recall then asks first.
void TAbfrage::Einpraege(std::size_t ab, const TEinpraegen::TWahl& wahl) {
  if (!Moeglich()) return;
  Vergiss();
  const std::optional<std::pair<std::size_t, std::size_t>> teil = ErsterTeil(ab);
  if (!teil || !blick_.Beginne(teil->second - teil->first, wahl, TEinpraegen::TUhr::now())) return;
  blickSicht_.Ab = teil->first;
  if (!uhr_) {
    uhr_ = new QTimer(this);
    uhr_->setSingleShot(true);
    connect(uhr_, &QTimer::timeout, this, &TAbfrage::Blicke);
  }
  zeilen_->Abdecken(wahl.GruppeFuerGruppe ? &blickSicht_ : nullptr, true);
  Ansage(fenster_, wahl.GruppeFuerGruppe ? QStringLiteral("Einprägen, Gruppe für Gruppe")
                                         : Einpraegetext(blick_.Rest(TEinpraegen::TUhr::now())));
  Blicke();
}

// The groups a recall from `ab` asks first, as the choices for it stand; at most what one
// reading holds, as a look a group at a time or a hearing goes through them one by one.
std::optional<std::pair<std::size_t, std::size_t>> TAbfrage::ErsterTeil(std::size_t ab) const {
  TAbfragestand teil;
  teil.Wahl(stand_.Wahl());
  if (!teil.Beginne(zeilen_->Geteilt(), ab)) return std::nullopt;
  const TLangzahl& zahl = *teil.Zahl();
  const std::size_t von = teil.Von();
  const std::size_t bis = std::min(teil.Bis(), std::max(von + 1, zahl.GruppenVor(std::min(zahl.Bytes(), zahl.GruppenAnfang(von) + MaxAnzeigeBytes))));
  return std::pair{von, bis};
}

// The clock's turn: the countdown, the next group, or the end, when the recall begins.
void TAbfrage::Blicke() {
  const auto jetzt = TEinpraegen::TUhr::now();
  blick_.Weiter(jetzt);
  if (blick_.Phase() == TEinpraegen::TPhase::Abgelaufen) {
    const std::size_t ab = blickSicht_.Ab;
    EndeBlick();
    Beginne(ab, QStringLiteral("Zeit abgelaufen. "));
    return;
  }
  if (blick_.Phase() != TEinpraegen::TPhase::Schauen) return;
  TPrefixLabel* zeile = Ergebniszeile();
  zeile->setText(QString("Einprägen: noch %1 s").arg(blick_.Rest(jetzt).count()));
  zeile->show();
  emit Geaendert();
  // Next at the next group or when the countdown's seconds change, whichever is first;
  // rounded up, so that the timer never comes a moment before the change and then waits a
  // whole second past it.
  using std::chrono::ceil;
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  const auto rest = blick_.Ende() - jetzt;
  const milliseconds sekunde = ceil<milliseconds>(rest - (ceil<seconds>(rest) - seconds(1)));
  const milliseconds naechstes = ceil<milliseconds>(blick_.Naechstes() - jetzt);
  uhr_->start(std::max(milliseconds(1), std::min(sekunde, naechstes)));
}

std::optional<std::pair<std::size_t, std::size_t>> TAbfrage::Hoere(std::size_t ab) {
  if (!Moeglich()) return std::nullopt;
  Vergiss();
  const std::optional<std::pair<std::size_t, std::size_t>> teil = ErsterTeil(ab);
  if (!teil) return std::nullopt;
  const auto [von, bis] = *teil;
  hoerSicht_.Laeuft = true;
  hoerSicht_.Ab = von;
  hoerSicht_.Bis = bis;
  hoerSicht_.Gehoert = 0;
  zeilen_->Abdecken(&hoerSicht_, true);
  emit Geaendert();
  Ansage(fenster_, bis - von == 1 ? QStringLiteral("Hören, 1 Gruppe") : QString("Hören, %1 Gruppen").arg(bis - von));
  fenster_->setFocus(Qt::OtherFocusReason);
  return std::pair{von, bis};
}

void TAbfrage::Gehoert(std::size_t gruppen) {
  if (!Hoert() || gruppen == hoerSicht_.Gehoert) return;
  hoerSicht_.Gehoert = gruppen;
  emit Geaendert();
}

void TAbfrage::HoerenEnde(bool fertig) {
  if (!Hoert()) return;
  const std::size_t ab = hoerSicht_.Ab;
  hoerSicht_.Laeuft = false;
  zeilen_->Abdecken(nullptr);
  if (fertig) return Beginne(ab);
  emit Geaendert();
}

void TAbfrage::EndeBlick() {
  if (std::exchange(hoerSicht_.Laeuft, false)) emit Unterbrochen();
  blick_.Beende();
  if (uhr_) uhr_->stop();
  zeilen_->Abdecken(nullptr);
  if (ergebnisLabel_) ergebnisLabel_->hide();
}

void TAbfrage::Unterbreche() {
  if (!Schaut() && !Hoert()) return;
  EndeBlick();
  emit Geaendert();
}

void TAbfrage::Gedrueckt(bool laesstLaufen) {
  if (!laesstLaufen) Unterbreche();
  if (!stand_.Vergleicht()) return;
  stand_.Vergleiche();
  emit Geaendert();
}

void TAbfrage::Beende() {
  // A load, or its dialog, would otherwise have the number covered behind it.
  Unterbreche();
  if (!Aktiv()) return;
  // Practising the wrong groups, Escape goes back to the result they came from.
  if (stand_.Uebt()) {
    stand_.UebenAbbrechen();
    ZeigeErgebnis();
    return;
  }
  Vergiss();
  emit Geaendert();
  Ansage(fenster_, nummerLabel_->visibleText());
}

void TAbfrage::Vergiss() {
  if (Schaut() || Hoert()) EndeBlick();
  stand_.Beende();
  zeilen_->Abdecken(nullptr);
  if (!ergebnisLabel_) return;
  ergebnisLabel_->hide();
  ergebnisLabel_->setText({});
}

bool TAbfrage::Nimmt(const QKeyEvent& taste) const {
  if (!Aktiv()) return false;
  const bool steuer = (taste.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                      (taste.key() == Qt::Key_Backspace || taste.key() == Qt::Key_Return ||
                       taste.key() == Qt::Key_Enter || taste.key() == Qt::Key_Escape);
  return steuer || IstEingabe(taste) || NurNavigation(taste);
}

void TAbfrage::Taste(const QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Escape:
      Beende();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Pruefe();
      return;
    case Qt::Key_Backspace:
      stand_.Loesche();
      emit Geaendert();
      return;
    default:
      break;
  }
  if (IstEingabe(taste) && stand_.Antwort().size() + taste.text().size() <= MaxAntwort()) {
    const std::size_t falsch = stand_.Falsche();
    stand_.Tippe(taste.text());
    emit Geaendert();
    // Checked at once, a wrong group is told as it is seen.
    if (stand_.Falsche() > falsch) Ansage(fenster_, QString("Gruppe %1 falsch").arg(stand_.LetzteFalsche() + 1));
  }
}

}  // namespace trelbin
