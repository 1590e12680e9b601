// TAbfragestand: the part's characters counted from its first, and each check held by Vergleiche.
#include "app/abfrage/Abfragestand.h"

#include <algorithm>

#include "app/anzeige/PrefixLabel.h"

namespace trelbin {
namespace {

bool IstTrenner(char32_t c) { return c == U' ' || c == U'-' || c == U'.' || c == U'/'; }

}  // namespace

bool TAbfragestand::Beginne(std::shared_ptr<const TLangzahl> zahl, std::size_t ab) {
  if (!zahl || zahl->Gruppen() == 0) return false;
  zahl_ = std::move(zahl);
  ueben_.clear();
  zaeh_.clear();
  anfang_ = std::min(ab, zahl_->Gruppen() - 1);
  Teil(anfang_, wahl_.Teil == 0 ? zahl_->Gruppen() : std::min(zahl_->Gruppen(), anfang_ + wahl_.Teil));
  return true;
}

// A part begins afresh: nothing typed, given away or checked.
void TAbfragestand::Teil(std::size_t von, std::size_t bis) {
  von_ = von;
  bis_ = bis;
  antwort_.clear();
  zeichen_.clear();
  tipps_.clear();
  tippsGezaehlt_ = 0;
  geprueft_ = von_;
  falsch_.clear();
  getipptFalsch_.clear();
  falschAb_.reset();
  vergleichen_ = false;
  ergebnis_ = {};
  phase_ = TPhase::Tippen;
}

qsizetype TAbfragestand::Getippt(std::int64_t zeichen) const {
  return zeichen < static_cast<std::int64_t>(zeichen_.size()) ? zeichen_[static_cast<std::size_t>(zeichen)]
                                                               : antwort_.size();
}

std::pair<std::int64_t, std::int64_t> TAbfragestand::Spanne(std::size_t gruppe) const {
  return {zahl_->Stelle(zahl_->GruppenAnfang(gruppe)) - Erste(), zahl_->Stelle(zahl_->GruppenAnfang(gruppe + 1)) - Erste()};
}

QString TAbfragestand::GetipptIn(std::size_t gruppe) const {
  const auto [a, b] = Spanne(gruppe);
  const qsizetype von = gruppe == von_ ? 0 : Getippt(a);
  // What is typed beyond the part's end stands in its last group.
  const qsizetype bis = gruppe + 1 >= bis_ ? antwort_.size() : Getippt(b);
  return antwort_.mid(von, std::max<qsizetype>(0, bis - von));
}

int TAbfragestand::GefuelltIn(std::size_t gruppe) const {
  const auto [a, b] = Spanne(gruppe);
  return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(zeichen_.size()) - a, 0, b - a));
}

void TAbfragestand::Tippe(const QString& text) {
  if (phase_ != TPhase::Tippen) return;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype laenge = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString zeichen = text.mid(i, laenge);
    i += laenge - 1;
    const auto naechstes = [this] {
      const std::int64_t an = Erste() + static_cast<std::int64_t>(zeichen_.size());
      return an < Erste() + Zeichen() ? zahl_->Text(zahl_->ByteAn(an), zahl_->ByteAn(an + 1)) : QString();
    };
    if (IstTrenner(zeichen[0].unicode())) {
      // Only where the number has that very character next.
      if (naechstes() != zeichen) continue;
    } else {
      // The number's own spaces, not typed, stand where the next character is typed, so
      // that each character typed is held against the number's character at its place.
      while (naechstes() == u" ") zeichen_.push_back(antwort_.size());
    }
    zeichen_.push_back(antwort_.size());
    antwort_ += zeichen;
  }
  if (wahl_.Sofort) Vergleich(true, true);
}

void TAbfragestand::Loesche() {
  if (phase_ != TPhase::Tippen || antwort_.isEmpty()) return;
  antwort_.chop(antwort_.size() > 1 && antwort_.back().isLowSurrogate() ? 2 : 1);
  while (!zeichen_.empty() && zeichen_.back() >= antwort_.size()) zeichen_.pop_back();
  // A group no longer typed whole is no longer checked.
  const auto ganz = [this](std::size_t gruppe) {
    const auto [a, b] = Spanne(gruppe);
    return GefuelltIn(gruppe) == b - a;
  };
  while (geprueft_ > von_ && !ganz(geprueft_ - 1)) falsch_.erase(--geprueft_);
}

std::optional<std::size_t> TAbfragestand::Tipp() {
  if (phase_ != TPhase::Tippen) return std::nullopt;
  const std::int64_t getippt = static_cast<std::int64_t>(zeichen_.size());
  if (getippt >= Zeichen()) return std::nullopt;
  std::size_t g = std::max(geprueft_, zahl_->GruppenVor(zahl_->ByteAn(Erste() + getippt) + 1) - 1);
  while (g < bis_ && tipps_.count(g)) ++g;
  if (g >= bis_) return std::nullopt;
  tipps_.insert(g);
  ++tippsGezaehlt_;
  return g;
}

// Of a long part only as much is held against the answer as the answer can reach: past that
// every group is wrong anyway (or, checked as far as typed, not checked), so a recall of a
// long number stays quick.
void TAbfragestand::Vergleich(bool bisHier, bool still) {
  const std::size_t vonByte = zahl_->GruppenAnfang(von_), bisByte = zahl_->GruppenAnfang(bis_);
  const std::int64_t getippt = static_cast<std::int64_t>(zeichen_.size());
  // A part of up to a million characters is held against the answer whole; of a longer one,
  // what the answer can reach, with room for the alignment's band.
  const std::size_t ende =
      Zeichen() <= 1'000'000 ? bisByte : std::min(bisByte, zahl_->GruppeAb(zahl_->ByteAn(Erste() + 2 * getippt + 4096)));
  // The groups as shown, without the number's own spaces, which count for nothing: so that
  // each group held against the answer is one of the number's. Digits and other ASCII with
  // neither a space nor an "&" among them are their own grouped text, at once.
  std::string gruppen;
  std::vector<std::size_t> laeufe;  // the number of each group that shows a character
  std::size_t nr = von_;
  const std::string_view teil = zahl_->Roh().substr(vonByte, ende - vonByte);
  if (zahl_->Ascii() && teil.find_first_of(" &") == std::string_view::npos) {
    gruppen = zahl_->Zerlegt(vonByte, ende);
    if (vonByte == 0 && !zahl_->FuehrendeLuecke()) gruppen.insert(gruppen.begin(), ' ');
    nr = zahl_->GruppenVor(ende);
  } else {
    QString text;
    for (std::size_t g = vonByte; g < ende; ++nr) {
      const std::size_t e = zahl_->GruppeAb(g + 1);
      const QString gruppe = TPrefixLabel::Sichtbar(zahl_->Text(g, e)).remove(u' ');
      if (!gruppe.isEmpty()) {
        text += u' ' + gruppe;
        laeufe.push_back(nr);
      }
      g = e;
    }
    gruppen = text.toUtf8().toStdString();
  }
  // The groups up to here were held against the answer.
  const std::size_t erreicht = nr;
  const QByteArray antwort = antwort_.toUtf8();
  const TVergleich vergleich = trelbin::Vergleiche(gruppen, std::string_view(antwort.constData(), antwort.size()),
                                                   bisHier ? TUmfang::BisHier : TUmfang::Ganz);
  // Each group held against the answer, by its number: where every group shows a character,
  // the k-th is the part's k-th.
  const auto lauf = [&laeufe, this](std::size_t k) { return laeufe.empty() ? von_ + k : laeufe[k]; };
  const std::size_t beurteilt = vergleich.Richtig.size();
  falsch_.clear();
  getipptFalsch_.clear();
  for (std::size_t k = 0; k < beurteilt; ++k)
    if (!vergleich.Richtig[k]) {
      falsch_.insert(lauf(k));
      getipptFalsch_[lauf(k)] = QString::fromUtf8(vergleich.Getippt(k));
    }
  falschAb_.reset();
  if (!bisHier && erreicht < bis_) falschAb_ = erreicht;
  geprueft_ = !bisHier ? bis_ : beurteilt == 0 ? von_ : lauf(beurteilt - 1) + 1;
  if (still) return;

  TErgebnis e;
  e.BisHier = bisHier;
  e.Gruppen = geprueft_ - von_;
  e.Richtige = e.Gruppen - falsch_.size() - (falschAb_ ? bis_ - *falschAb_ : 0);
  if (!bisHier)
    e.Laenge = falschAb_ || vergleich.Laenge == TVergleich::TLaenge::ZuKurz ? TErgebnis::TLaenge::ZuKurz
               : vergleich.Laenge == TVergleich::TLaenge::ZuLang          ? TErgebnis::TLaenge::ZuLang
                                                                          : TErgebnis::TLaenge::Passt;
  e.Falsche.assign(falsch_.begin(), falsch_.end());
  if (vergleich.ErsterFehler) {
    e.Erster = lauf(vergleich.ErsterFehler->Gruppe);
    e.Art = vergleich.ErsterFehler->Art;
    e.Anzahl = vergleich.ErsterFehler->Anzahl;
    e.ErsterGetippt = getipptFalsch_[*e.Erster];
    // Where the answer ends inside that group, what is missing there is only not typed yet.
    const std::size_t k = vergleich.ErsterFehler->Gruppe;
    if (e.Art == TVergleich::TFehler::TArt::Fehlt && (k + 1 >= beurteilt || vergleich.Getippt(k + 1).empty()) &&
        vergleich.Rest().empty())
      e.Art = TVergleich::TFehler::TArt::Falsch;
  } else if (falschAb_) {
    // Nothing typed there at all.
    e.Erster = *falschAb_;
    e.Art = TVergleich::TFehler::TArt::Fehlt;
  }
  if (e.Erster) {
    const QString gruppe = zahl_->Text(zahl_->GruppenAnfang(*e.Erster), zahl_->GruppenAnfang(*e.Erster + 1));
    e.Ziffern = std::all_of(gruppe.begin(), gruppe.end(), [](QChar c) { return c.isDigit(); });
  }
  e.Tipps = tippsGezaehlt_;
  ergebnis_ = e;
}

void TAbfragestand::Pruefe(bool bisHier) {
  if (phase_ != TPhase::Tippen) return;
  if (Uebt()) {
    // A practised group: right, on to the next; wrong, again.
    Vergleich(false, true);
    const std::size_t gruppe = ueben_.front();
    const bool richtig = falsch_.empty() && !falschAb_;
    if (!richtig) zaeh_.insert(gruppe);
    if (richtig) ueben_.erase(ueben_.begin());
    if (!ueben_.empty()) {
      Teil(ueben_.front(), ueben_.front() + 1);
      return;
    }
    // All typed right once: the check the practice began from, marked where it was hard.
    Geuebt(true);
    return;
  }
  Vergleich(bisHier, false);
  if (!bisHier) phase_ = TPhase::Ergebnis;
}

// The result the practice began from stands again; marked are the groups that were wrong
// again, or, broken off, those it began with.
void TAbfragestand::Geuebt(bool fertig) {
  const std::set<std::size_t> falsch =
      fertig ? zaeh_ : std::set<std::size_t>(geuebt_.Ergebnis.Falsche.begin(), geuebt_.Ergebnis.Falsche.end());
  Teil(geuebt_.Von, geuebt_.Bis);
  ergebnis_ = geuebt_.Ergebnis;
  if (fertig) {
    ergebnis_.Falsche.assign(zaeh_.begin(), zaeh_.end());
    ergebnis_.Geuebt = true;
    // What the answer lacked was practised too.
    ergebnis_.Laenge = TErgebnis::TLaenge::Passt;
  }
  falsch_ = falsch;
  // Given up, the result is as it was, the groups the answer did not reach wrong too.
  if (!fertig) falschAb_ = geuebt_.FalschAb;
  geprueft_ = bis_;
  ueben_.clear();
  phase_ = TPhase::Ergebnis;
}

void TAbfragestand::UebenAbbrechen() {
  if (Uebt()) Geuebt(false);
}

bool TAbfragestand::KannWeiter() const {
  // After the wrong groups were practised too: the part was wrong, so it comes again.
  if (phase_ != TPhase::Ergebnis || Uebt()) return false;
  const bool richtig = ergebnis_.Richtige == ergebnis_.Gruppen;
  return !richtig || bis_ < zahl_->Gruppen();
}

bool TAbfragestand::Weiter() {
  if (!KannWeiter()) return false;
  const std::size_t teil = wahl_.Teil == 0 ? zahl_->Gruppen() : wahl_.Teil;
  if (ergebnis_.Richtige != ergebnis_.Gruppen)
    Teil(von_, bis_);
  else if (wahl_.Kette)
    Teil(anfang_, std::min(zahl_->Gruppen(), bis_ + teil));
  else
    Teil(bis_, std::min(zahl_->Gruppen(), bis_ + teil));
  return true;
}

void TAbfragestand::Vergleiche() {
  if (phase_ == TPhase::Ergebnis) vergleichen_ = !vergleichen_;
}

bool TAbfragestand::UebeFalsche() {
  if (!KannUeben()) return false;
  geuebt_ = {von_, bis_, ergebnis_, falschAb_};
  ueben_ = ergebnis_.Falsche;
  zaeh_.clear();
  Teil(ueben_.front(), ueben_.front() + 1);
  return true;
}

void TAbfragestand::Beende() {
  phase_ = TPhase::Aus;
  ueben_.clear();
  vergleichen_ = false;
  // The window lets a huge number go off its thread; this must not hold it back.
  zahl_.reset();
}

TAbdeckung::TSicht TAbfragestand::Sicht(std::size_t gruppe) const {
  TSicht sicht;
  if (phase_ == TPhase::Aus || !zahl_) return sicht;
  const bool imTeil = gruppe >= von_ && gruppe < bis_;
  if (phase_ == TPhase::Tippen) {
    // Practised alone, a group has the others of its part around it; what comes after the
    // part stays hidden, as it was.
    if (Uebt() && !imTeil && gruppe >= geuebt_.Bis) {
      sicht.Art = TArt::Leer;
      sicht.Getippt = QString();
      return sicht;
    }
    if (gruppe < von_ || (Uebt() && !imTeil)) return sicht;
    if (!imTeil) {
      sicht.Art = TArt::Leer;
      sicht.Getippt = QString();
      return sicht;
    }
    sicht.Getippt = GetipptIn(gruppe);
    if (gruppe < geprueft_) {
      if (falsch_.count(gruppe)) {
        sicht.Marke = TMarke::Falsch;
        sicht.GetipptFalsch = true;
      }
    } else if (tipps_.count(gruppe)) {
      sicht.Marke = TMarke::Tipp;
    } else {
      sicht.Art = TArt::Form;
      // The shape's dots stand for the group's characters other than spaces.
      const std::size_t anfang = zahl_->GruppenAnfang(gruppe);
      sicht.Gefuellt = GefuelltIn(gruppe);
      sicht.Gefuellt -= static_cast<int>(
          zahl_->Text(anfang, zahl_->ByteAn(zahl_->Stelle(anfang) + sicht.Gefuellt)).count(u' '));
    }
    return sicht;
  }
  if (gruppe >= bis_) {
    sicht.Art = TArt::Leer;
    sicht.Getippt = QString();
    return sicht;
  }
  if (gruppe < von_) return sicht;
  const bool falsch = falsch_.count(gruppe) || (falschAb_ && gruppe >= *falschAb_);
  sicht.Marke = falsch ? TMarke::Falsch : tipps_.count(gruppe) ? TMarke::Tipp : TMarke::Keine;
  // Each group of the part with what was typed there above it, the wrong ones marked.
  if (vergleichen_) {
    sicht.Abgesetzt = true;
    if (falsch) {
      const auto getippt = getipptFalsch_.find(gruppe);
      sicht.Getippt = getippt != getipptFalsch_.end() ? getippt->second : QString();
      sicht.GetipptFalsch = true;
    }
  }
  return sicht;
}

std::optional<std::size_t> TAbfragestand::Schreibstelle() const {
  if (phase_ != TPhase::Tippen) return std::nullopt;
  const std::int64_t getippt = std::min<std::int64_t>(static_cast<std::int64_t>(zeichen_.size()), Zeichen() - 1);
  return zahl_->ByteAn(Erste() + std::max<std::int64_t>(getippt, 0));
}

// What was typed at the first mistake, and what happened there where it was more than a
// character typed for another: nothing at all where the answer ended before it.
QString Fehlertext(const TAbfragestand::TErgebnis& e) {
  using TArt = TVergleich::TFehler::TArt;
  if (e.ErsterGetippt.isEmpty()) return {};
  const bool eins = e.Anzahl <= 1;
  const QString was = e.Ziffern ? (eins ? "Ziffer" : "Ziffern") : "Zeichen";
  const QString wieviele = eins ? (e.Ziffern ? "eine" : "ein") : e.Anzahl == 2 ? "zwei" : QString::number(e.Anzahl);
  QString text = ": " + e.ErsterGetippt;
  switch (e.Art) {
    case TArt::Fehlt:
      return text + QString(", %1 %2 %3").arg(wieviele, was, eins ? "fehlt" : "fehlen");
    case TArt::Zuviel:
      return text + QString(", %1 %2 zu viel").arg(wieviele, was);
    case TArt::Vertauscht:
      return text + QString(", zwei %1 vertauscht").arg(e.Ziffern ? "Ziffern" : "Zeichen");
    case TArt::Falsch:
      break;
  }
  return text;
}

QString Ergebnistext(const TAbfragestand::TErgebnis& e) {
  QString text = QString("%1%2 von %3 %4 richtig")
                     .arg(e.BisHier ? "Bis hier " : "")
                     .arg(e.Richtige)
                     .arg(e.Gruppen)
                     .arg(e.Gruppen == 1 ? "Gruppe" : "Gruppen");
  if (e.Tipps > 0) text += QString(", %1 %2").arg(e.Tipps).arg(e.Tipps == 1 ? "Tipp" : "Tipps");
  if (e.Laenge == TAbfragestand::TErgebnis::TLaenge::ZuKurz) text += ", die Antwort ist zu kurz";
  if (e.Laenge == TAbfragestand::TErgebnis::TLaenge::ZuLang) text += ", die Antwort ist zu lang";
  if (e.Geuebt)
    text += e.Falsche.empty() ? QStringLiteral(", alle falschen geübt")
                              : QString(", geübt, %1 noch schwer").arg(e.Falsche.size());
  else if (e.Erster)
    text += QString(", erster Fehler in Gruppe %1").arg(*e.Erster + 1) + Fehlertext(e);
  return text;
}

}  // namespace trelbin
