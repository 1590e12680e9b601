// TTrelbinForm's speech: "Vorlesen" with the group read marked, "Hören und abfragen", "Fehler vorlesen", speed and pause.
#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>

#include <cmath>
#include <vector>

#include "app/abfrage/Abfrage.h"
#include "app/anzeige/Ansage.h"
#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/Auswahl.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/vorlesen/Vorlesetext.h"

namespace trelbin {
namespace {

// The window speaks German, whatever the system's locale: "0,4 s".
QString Deutsch(double zahl, int stellen) { return QLocale(QLocale::German).toString(zahl, 'f', stellen); }

QString Pausetext(int millisekunden) { return "Pause " + Sekundentext(millisekunden); }

// One decimal, two where the command line gave a speed between the steps: "-0,4", "0,25".
QString Tempotext(double tempo) {
  if (std::abs(tempo) < 0.005) return QStringLiteral("Vorlesetempo normal");
  QString zahl = Deutsch(tempo, 2);
  if (zahl.endsWith(u'0')) zahl.chop(1);
  return "Vorlesetempo " + zahl;
}

// More wrong groups than these are not read one by one: a list that long helps no one.
constexpr std::size_t MaxVorgeleseneFehler = 50;

// A group's own characters, as its place in the groups' label shows them.
QString Gruppentext(const TLangzahl& zahl, std::size_t gruppe) {
  return zahl.Text(zahl.GruppenAnfang(gruppe), zahl.GruppenAnfang(gruppe + 1));
}

}  // namespace

// In "Üben", after the recall's choices: the reading's speed and its pause between groups.
void TTrelbinForm::CreateSpeechActions(QMenu* ueben) {
  ueben->addSeparator();
  langsamer_ = ueben->addAction("Langsamer");
  connect(langsamer_, &QAction::triggered, this, [this] { ChangeTempo(-TVorleser::TempoSchritt); });
  schneller_ = ueben->addAction("Schneller");
  connect(schneller_, &QAction::triggered, this, [this] { ChangeTempo(TVorleser::TempoSchritt); });
  // Says where the speed stands; there is nothing to choose in it.
  tempo_ = ueben->addAction(Tempotext(vorleser_->Tempo()));
  tempo_->setEnabled(false);
  pausen_ = new QActionGroup(ueben->addMenu("Pause"));
  const auto pause = [this](int millisekunden) {
    return [this, millisekunden] { vorleser_->Pause(std::chrono::milliseconds(millisekunden)); };
  };
  for (const int millisekunden : {200, 400, 1000, 2000})
    AddChoice(*pausen_, millisekunden, Pausetext(millisekunden), pause(millisekunden));
  const auto jetzt = static_cast<int>(vorleser_->Pause().count());
  Choose(*pausen_, jetzt, Pausetext(jetzt), pause(jetzt));
}

void TTrelbinForm::SetSpeech(double tempo, std::chrono::milliseconds pause) {
  vorleser_->Tempo(tempo);
  vorleser_->Pause(pause);
  const auto millisekunden = static_cast<int>(vorleser_->Pause().count());
  Choose(*pausen_, millisekunden, Pausetext(millisekunden), [this, pause = vorleser_->Pause()] {
    vorleser_->Pause(pause);
  });
  UpdateActions();
}

// To the next whole step from normal in that direction, also from a speed between the
// steps that the command line gave.
void TTrelbinForm::ChangeTempo(double schritt) {
  constexpr double Rand = 1e-6;
  const double stufe = vorleser_->Tempo() / TVorleser::TempoSchritt;
  const double neu = schritt < 0 ? std::ceil(stufe - Rand) - 1 : std::floor(stufe + Rand) + 1;
  vorleser_->Tempo(neu * TVorleser::TempoSchritt);
  UpdateActions();
  Ansage(this, tempo_->text());
}

bool TTrelbinForm::Reads(TLesart art) const { return vorleser_->Art() == static_cast<int>(art); }

// What cannot be read is disabled, as "Vorlesen" is without a voice; the mistakes can be
// read while the result stands that has them.
void TTrelbinForm::UpdateSpeechActions() {
  const bool stimme = vorleser_->Verfuegbar();
  hoeren_->setEnabled(stimme && liste_.AktuelleNr() > 0 && abfrage_->Moeglich() && !abfrage_->Schaut() &&
                      !abfrage_->Hoert());
  constexpr double Rand = TVorleser::TempoSchritt / 2;
  langsamer_->setEnabled(stimme && vorleser_->Tempo() > -1 + Rand);
  schneller_->setEnabled(stimme && vorleser_->Tempo() < 1 - Rand);
  tempo_->setText(Tempotext(vorleser_->Tempo()));
  pausen_->setEnabled(stimme);
  qobject_cast<QMenu*>(pausen_->parent())->menuAction()->setEnabled(stimme);
  const TAbfragestand& stand = abfrage_->Stand();
  const bool fehler = stand.Phase() == TAbfragestand::TPhase::Ergebnis && !stand.Ergebnis().Falsche.empty();
  fehlerVorlesen_->setVisible(fehler);
  fehlerVorlesen_->setEnabled(stimme);
  if (!fehler && Reads(TLesart::Fehler)) vorleser_->Anhalten();
}

// "Vorlesen" reads from the first row on screen, at most what one line of the form holds,
// and marks each group as it is read. Each text is one group's, taken from the number
// itself, so that a group holding a space is still one text and its mark falls on it.
TVorleser::TLesung TTrelbinForm::ShownGroups() const {
  const TLangzahl* zahl = zeilen_->Zahl();
  if (!zahl) return {};
  const std::size_t von = zeilen_->Zeile(zeilen_->ErsteZeile()).first;
  const std::size_t erste = zahl->GruppenVor(von);
  const std::size_t ende = zahl->GruppenVor(zahl->GruppeAb(std::min(zahl->Bytes(), von + MaxAnzeigeBytes)));
  QStringList texte;
  for (std::size_t g = erste; g < ende; ++g) texte << Vorlesetext(Gruppentext(*zahl, g));
  return {texte, static_cast<int>(TLesart::Vorlesen),
          [this, erste](int nr) { zeilen_->Lesestelle(erste + static_cast<std::size_t>(nr)); },
          [this](bool) { zeilen_->Lesestelle(std::nullopt); }};
}

// The groups a recall asks are heard, not seen; the recall begins once the last is read.
void TTrelbinForm::HoerenClick() {
  const auto teil = abfrage_->Hoere(zeilen_->GesprungeneGruppe().value_or(0));
  if (!teil) return;
  const TLangzahl& zahl = *zeilen_->Zahl();
  QStringList texte;
  for (std::size_t g = teil->first; g < teil->second; ++g) texte << Vorlesetext(Gruppentext(zahl, g));
  vorleser_->Lies({texte, static_cast<int>(TLesart::Hoeren),
                   [this](int nr) { abfrage_->Gehoert(static_cast<std::size_t>(nr) + 1); },
                   [this](bool fertig) { abfrage_->HoerenEnde(fertig); }});
  UpdateActions();
}

// Pressed again, it stops.
void TTrelbinForm::FehlerVorlesenClick() {
  if (Reads(TLesart::Fehler)) return vorleser_->Anhalten();
  const TAbfragestand& stand = abfrage_->Stand();
  const std::vector<std::size_t>& falsche = stand.Ergebnis().Falsche;
  if (stand.Phase() != TAbfragestand::TPhase::Ergebnis || falsche.empty()) return;
  const TLangzahl& zahl = *stand.Zahl();
  QStringList texte;
  std::vector<std::size_t> gruppen;
  for (std::size_t k = 0; k < falsche.size() && k < MaxVorgeleseneFehler; ++k) {
    const std::size_t g = falsche[k];
    texte << Fehlervorlesetext(g + 1, stand.GetipptFalsch(g), Gruppentext(zahl, g));
    gruppen.push_back(g);
  }
  if (falsche.size() > MaxVorgeleseneFehler)
    texte << QString("und %1 weitere falsche Gruppen").arg(falsche.size() - MaxVorgeleseneFehler);
  vorleser_->Lies({texte, static_cast<int>(TLesart::Fehler),
                   [this, gruppen](int nr) {
                     const auto k = static_cast<std::size_t>(nr);
                     zeilen_->Lesestelle(k < gruppen.size() ? std::optional(gruppen[k]) : std::nullopt);
                   },
                   [this](bool) { zeilen_->Lesestelle(std::nullopt); }});
}

}  // namespace trelbin
