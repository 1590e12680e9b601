// TWerteZeilen: rows as stretches of the number's bytes, and only the rows on screen made into text.
#include "app/anzeige/Wertezeilen.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThreadPool>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/WertLabel.h"

namespace trelbin {
namespace {

using Bereich = TWertLabel::Bereich;

}  // namespace

QString Form(const QString& zerlegt, int gefuellt) {
  QString form;
  form.reserve(zerlegt.size());
  for (const QChar c : zerlegt)
    if (c == u' ')
      form += c;
    else if (!c.isLowSurrogate())
      form += gefuellt-- > 0 ? Platzhalter : Offen;
  return form;
}

QString Woertlich(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

TWerteZeilen::TWerteZeilen(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt, QWidget* beschriftung)
    : QObject(fenster),
      fenster_(fenster),
      nummer_(nummer),
      zerlegt_(zerlegt),
      beschriftung_(beschriftung) {
  fenster_->installEventFilter(this);
  zerlegt_->installEventFilter(this);
}

// Made when rows first need it, so that until then the window holds nothing new.
QScrollBar* TWerteZeilen::Rollbalken() {
  if (!rollbalken_) {
    rollbalken_ = new QScrollBar(Qt::Vertical, fenster_);
    rollbalken_->setObjectName("WerteRollbalken");
    rollbalken_->setFocusPolicy(Qt::NoFocus);
    connect(rollbalken_, &QScrollBar::valueChanged, this, &TWerteZeilen::Zeige);
  }
  return rollbalken_;
}

void TWerteZeilen::Zahl(std::shared_ptr<const TLangzahl> zahl) {
  // A huge number goes back to the system off the window's thread, where no one else holds
  // it: handing its pages back takes milliseconds a frame does not have.
  if (zahl_ && zahl_->Bytes() > MaxAnzeigeBytes)
    QThreadPool::globalInstance()->start([vorige = std::exchange(zahl_, nullptr)]() mutable { vorige.reset(); });
  zahl_ = std::move(zahl);
  neu_ = true;
  abdeckung_ = nullptr;
  sprung_.reset();
  gelesen_.reset();
  ganzNummer_.clear();
  ganzGruppen_.clear();
  ganzAnfaenge_.clear();
  if (zahl_ && zahl_->Bytes() <= MaxAnzeigeBytes) {
    ganzNummer_ = zahl_->Text(0, zahl_->Bytes());
    ganzGruppen_ = zahl_->Gruppiert(0, zahl_->Bytes(), true, &ganzAnfaenge_);
  }
}

void TWerteZeilen::Abdecken(const TAbdeckung* abdeckung, bool sprungBehalten) {
  abdeckung_ = abdeckung;
  if (abdeckung_ && !sprungBehalten) sprung_.reset();
}

// The widths are measured once a number and font: the widest of the number's characters
// (and of the shape's) bounds a row of any of its groups.
TWerteZeilen::TBreiten& TWerteZeilen::Breiten() const {
  if (breiten_.Zahl == zahl_.get() && breiten_.Schrift == zerlegt_->font()) return breiten_;
  breiten_ = {zahl_.get(), zerlegt_->font()};
  const QFontMetricsF metrics(zerlegt_->font(), zerlegt_);
  const QString satz = zahl_ ? zahl_->Zeichensatz() : QString();
  qreal breit = satz.isEmpty() && zahl_ && !zahl_->Leer() ? metrics.maxWidth() : 0;
  for (qsizetype i = 0; i < satz.size(); ++i) {
    const qsizetype laenge = satz[i].isHighSurrogate() && i + 1 < satz.size() ? 2 : 1;
    breit = std::max(breit, metrics.horizontalAdvance(satz.mid(i, laenge)));
    i += laenge - 1;
  }
  breiten_.Zeichen = std::max({breit, metrics.horizontalAdvance(Platzhalter), metrics.horizontalAdvance(Offen)});
  breiten_.Luecke = metrics.horizontalAdvance(u' ');
  return breiten_;
}

// A row's stretch of `spalten` bytes holds groups that begin in it, so it takes at most a
// group's length more; its groups, of two bytes or more, have at most a space each.
int TWerteZeilen::Zeilenbreite(std::size_t spalten) const {
  const TBreiten& b = Breiten();
  const std::size_t bytes = spalten + std::max<std::size_t>(zahl_->LaengsteGruppe(), 1) - 1;
  return static_cast<int>(std::ceil(static_cast<qreal>(bytes) * b.Zeichen + static_cast<qreal>(bytes / 2) * b.Luecke));
}

// Rows of ten, twenty, ... from twenty on, so that their places are easy to follow; never
// less than the longest group, which would leave a stretch without a group of its own.
std::size_t TWerteZeilen::SpaltenFuer(int breite) const {
  const TBreiten& b = Breiten();
  const std::size_t laengste = std::max<std::size_t>(zahl_->LaengsteGruppe(), 1);
  const qreal je = b.Zeichen + b.Luecke / 2;
  std::size_t spalten = breite > 0 && je > 0 ? static_cast<std::size_t>(breite / je) : 0;
  while (spalten > laengste && Zeilenbreite(spalten) > breite) --spalten;
  if (spalten >= 20) spalten -= spalten % 10;
  return std::max(spalten, laengste);
}

std::int64_t TWerteZeilen::Zeilen() const { return zeilen_; }

std::int64_t TWerteZeilen::ErsteZeile() const { return Rollt() ? rollbalken_->value() : 0; }

TWerteZeilen::TBytes TWerteZeilen::Zeile(std::int64_t zeile) const {
  if (!zahl_) return {0, 0};
  if (spalten_ == 0) return {0, zahl_->Bytes()};
  const auto an = [this](std::int64_t z) {
    return z <= 0 ? std::size_t{0} : zahl_->GruppeAb(static_cast<std::size_t>(z) * spalten_);
  };
  return {an(zeile), zeile + 1 >= zeilen_ ? zahl_->Bytes() : an(zeile + 1)};
}

QString TWerteZeilen::Ansicht() const {
  if (!zahl_) return {};
  if (spalten_ == 0) return nummer_->visibleText();
  const auto [von, bis] = Zeile(ErsteZeile());
  return QString("Stelle %1: %2")
      .arg(QLocale().toString(static_cast<qlonglong>(zahl_->Stelle(von) + 1)))
      .arg(TPrefixLabel::Sichtbar(zahl_->Text(zahl_->ZeichenAnfang(von), zahl_->ZeichenAnfang(bis))));
}

QString TWerteZeilen::GruppenAbAnsicht(std::size_t bytes) const {
  if (!zahl_) return {};
  const std::size_t von = Zeile(ErsteZeile()).first;
  return zahl_->Gruppiert(von, zahl_->GruppeAb(std::min(zahl_->Bytes(), von + bytes)), true);
}

// The texts of both labels for the groups from `von` to `bis` (where groups begin), as a
// recall shows them, with their marks.
std::pair<TWertLabel::TZeile, TWertLabel::TZeile> TWerteZeilen::Texte(std::size_t von, std::size_t bis,
                                                                      bool ersteLuecke) const {
  TWertLabel::TZeile nummer, gruppe;
  const std::size_t nVon = zahl_->ZeichenAnfang(von), nBis = zahl_->ZeichenAnfang(bis);
  const auto hervor = [this](std::size_t g) { return sprung_ && sprung_->first == g; };
  const auto gelesen = [this](std::size_t g) { return gelesen_ && *gelesen_ == g; };
  if (!abdeckung_) {
    // Decoded whole, so that a character a group's edge cuts in two stays whole in the number.
    nummer.Text = zahl_->Text(nVon, nBis);
    std::vector<qsizetype> anfaenge;
    gruppe.Text = zahl_->Gruppiert(von, bis, ersteLuecke, &anfaenge);
    std::size_t g = von;
    for (std::size_t i = 0; i < anfaenge.size(); ++i, g = zahl_->GruppeAb(g + 1)) {
      const qsizetype ende = i + 1 < anfaenge.size() ? anfaenge[i + 1] - 1 : gruppe.Text.size();
      if (gelesen(g)) gruppe.Gelesen.append({anfaenge[i], ende - anfaenge[i]});
      if (hervor(g)) {
        gruppe.Hervorgehoben.append({anfaenge[i], ende - anfaenge[i]});
        nummer.Hervorgehoben = {{zahl_->Text(nVon, std::max(nVon, g)).size(), zahl_->Text(g, sprung_->second).size()}};
      }
    }
    return {nummer, gruppe};
  }
  std::size_t nr = zahl_->GruppenVor(von);
  for (std::size_t g = von; g < bis; ++nr) {
    const std::size_t e = std::min(zahl_->GruppeAb(g + 1), bis);
    const TAbdeckung::TSicht sicht = abdeckung_->Sicht(nr);
    const QString eigen = sicht.Getippt ? Woertlich(*sicht.Getippt) : zahl_->Text(zahl_->ZeichenAnfang(g), zahl_->ZeichenAnfang(e));
    if (sicht.Abgesetzt && g != von) nummer.Text += u' ';
    if (sicht.Getippt && sicht.GetipptFalsch) nummer.Marken.append({nummer.Text.size(), eigen.size()});
    nummer.Text += eigen;
    if (sicht.Art != TAbdeckung::TArt::Leer) {
      if ((g != von || ersteLuecke) && (g != 0 || zahl_->FuehrendeLuecke())) gruppe.Text += u' ';
      QString text = zahl_->Text(g, e);
      if (sicht.Art == TAbdeckung::TArt::Form) text = Form(text, sicht.Gefuellt);
      const Bereich bereich{gruppe.Text.size(), text.size()};
      if (sicht.Marke == TAbdeckung::TMarke::Falsch) gruppe.Marken.append(bereich);
      if (sicht.Marke == TAbdeckung::TMarke::Tipp) gruppe.Tipps.append(bereich);
      if (gelesen(g)) gruppe.Gelesen.append(bereich);
      gruppe.Text += text;
    }
    g = e;
  }
  return {nummer, gruppe};
}

// The labels as the form was designed: the whole texts on one line.
void TWerteZeilen::Einzeilig() {
  if (!abdeckung_) {
    nummer_->setText(ganzNummer_);
    zerlegt_->setText(ganzGruppen_);
    if (!sprung_ && !gelesen_) return;
    const auto [nummer, gruppe] = Texte(0, zahl_->Bytes(), true);
    nummer_->setHervorgehoben(nummer.Hervorgehoben);
    zerlegt_->setHervorgehoben(gruppe.Hervorgehoben);
    zerlegt_->setGelesen(gruppe.Gelesen);
    return;
  }
  const auto [nummer, gruppe] = Texte(0, zahl_->Bytes(), true);
  nummer_->setText(nummer.Text);
  nummer_->setMarken(nummer.Marken);
  zerlegt_->setText(gruppe.Text);
  zerlegt_->setMarken(gruppe.Marken);
  zerlegt_->setTipps(gruppe.Tipps);
  zerlegt_->setGelesen(gruppe.Gelesen);
}

QSize TWerteZeilen::Lege(QSize raum, int rand, QWidget* ergebnis, bool folgen) {
  if (ergebnis && !ergebnis->isVisibleTo(fenster_)) ergebnis = nullptr;
  const int hoehe = zerlegt_->fontMetrics().height();
  const int paar = 2 * (zerlegt_->y() - nummer_->y());
  // A pair of rows stands apart from the next, so that it is seen which rows belong together.
  schritt_ = paar + hoehe / 2;
  const int platz = raum.width() - zerlegt_->x() - rand;
  const int ergebnisHoehe = ergebnis ? ergebnis->height() + rand / 2 : 0;
  const int frei = raum.height() - rand - ergebnisHoehe - zerlegt_->y() - hoehe;
  const bool rollte = Rollt();
  const bool neu = std::exchange(neu_, false);
  // Laid out anew, the rows keep the place at their top, wherever it now falls, and a group
  // gone to that was on screen stays there.
  const std::size_t oben = !neu && spalten_ > 0 ? Zeile(ErsteZeile()).first : 0;
  const bool sprungGezeigt = !neu && sprung_ && spalten_ > 0 &&
                             static_cast<std::int64_t>(sprung_->first / spalten_) >= ErsteZeile() &&
                             static_cast<std::int64_t>(sprung_->first / spalten_) < ErsteZeile() + std::max(sichtbar_, 1);

  bool einzeilig = !zahl_ || zahl_->Bytes() <= MaxAnzeigeBytes;
  if (zahl_ && einzeilig) {
    // Decided by the whole number and its whole shape, so that a recall, which shows more
    // of it with each part, keeps the rows it began with.
    TBreiten& b = Breiten();
    if (b.Ganz < 0) b.Ganz = std::max(zerlegt_->breite(ganzGruppen_), zerlegt_->breite(Form(ganzGruppen_)));
    einzeilig = b.Ganz <= platz;
  }
  sichtbar_ = 0;
  if (einzeilig) {
    spalten_ = 0;
    zeilen_ = 1;
    if (zahl_) Einzeilig();
  } else {
    // The margin holds the places of the rows, the longest being that of the last row.
    // Both labels' rows begin after it, one above the other.
    const QFontMetrics klein(nummer_->stellenSchrift());
    const int links = std::max(nummer_->x(), zerlegt_->x()) +
                      klein.horizontalAdvance(QLocale().toString(static_cast<qlonglong>(zahl_->Zeichen()))) +
                      2 * klein.averageCharWidth();
    einzug_ = links - nummer_->x();
    const int zeilenPlatz = raum.width() - links - rand;
    // The last row is the one the last group begins in: a stretch behind it, shorter than
    // that group, holds no group's start and would be an empty row.
    const auto zeilenFuer = [this](std::size_t spalten) {
      return static_cast<std::int64_t>(zahl_->GruppeVon(zahl_->Bytes() - 1) / spalten + 1);
    };
    spalten_ = SpaltenFuer(zeilenPlatz);
    zeilen_ = zeilenFuer(spalten_);
    // Rows that scroll leave the scroll bar its room at the right edge; narrower they are
    // only more, so they still scroll.
    if (zeilen_ > 1 && frei < (zeilen_ - 1) * schritt_) {
      spalten_ = SpaltenFuer(zeilenPlatz - Rollbalken()->sizeHint().width());
      zeilen_ = zeilenFuer(spalten_);
      // Rows that scroll keep the result line's room, whether a result stands or not, so
      // that neither the rows nor the window move when one comes.
      const int vorbehalten = ergebnis ? frei : frei - fenster_->fontMetrics().height() - rand / 2;
      sichtbar_ = static_cast<int>(std::clamp<std::int64_t>(vorbehalten / std::max(schritt_, 1) + 1, 1, zeilen_));
    }
    // A room narrower than the longest group's row still ends the labels at the window's
    // edge, rather than beyond it or under the scroll bar.
    const int balken = sichtbar_ > 0 ? Rollbalken()->sizeHint().width() : 0;
    breite_ = std::min(Zeilenbreite(spalten_), std::max(zeilenPlatz - balken, 3));
  }
  if (sichtbar_ > 0) {
    const QSignalBlocker still(Rollbalken());
    const int hoechste = static_cast<int>(std::min<std::int64_t>(zeilen_ - sichtbar_, std::numeric_limits<int>::max()));
    rollbalken_->setRange(0, hoechste);
    rollbalken_->setPageStep(sichtbar_);
    rollbalken_->show();
    rollbalken_->setValue(static_cast<int>(zahl_->GruppeVon(oben) / spalten_));
    if (sprungGezeigt) {
      const auto zeile = static_cast<int>(sprung_->first / spalten_);
      rollbalken_->setValue(std::clamp(rollbalken_->value(), zeile - sichtbar_ + 1, zeile));
    }
    const std::optional<std::size_t> schreibstelle = abdeckung_ ? abdeckung_->Schreibstelle() : std::nullopt;
    if (folgen && schreibstelle) {
      const std::size_t an = std::min(*schreibstelle, zahl_->Bytes() - 1);
      const auto letzte = static_cast<int>(zahl_->GruppeVon(an) / spalten_);
      rollbalken_->setValue(std::clamp(rollbalken_->value(), letzte - sichtbar_ + 1, letzte));
    }
  } else if (rollbalken_) {
    const QSignalBlocker still(rollbalken_);
    rollbalken_->setRange(0, 0);
    rollbalken_->hide();
  }
  if (!einzeilig) Zeige(rollbalken_ && Rollt() ? rollbalken_->value() : 0);
  if (Rollt() != rollte) emit RolltGeaendert(Rollt());

  const int unten = zerlegt_->geometry().bottom() + 1;
  if (ergebnis) ergebnis->move(beschriftung_->x(), unten + rand / 2);
  int rechts = std::max({nummer_->geometry().right(), zerlegt_->geometry().right(),
                         ergebnis ? ergebnis->geometry().right() : 0}) + 1 + rand;
  if (sichtbar_ > 0) {
    const int breite = rollbalken_->sizeHint().width();
    rechts += breite;
    balkenHoehe_ = unten - nummer_->y();
    balkenRand_ = rand;
    // At the window's edge as it is now: a window that grows for the rows moves it on along.
    Anlegen();
  }
  // Rows that scroll have the result line's room below them already.
  const int ergebnisUnten = ergebnis              ? ergebnis->geometry().bottom() + 1
                            : sichtbar_ > 0 && zahl_ ? unten + rand / 2 + fenster_->fontMetrics().height()
                                                     : unten;
  return {rechts, ergebnisUnten + rand};
}

void TWerteZeilen::GeheZu(std::int64_t stelle) {
  if (!zahl_ || zahl_->Leer()) return;
  const std::size_t an = zahl_->GruppeVon(zahl_->ByteAn(std::clamp<std::int64_t>(stelle, 0, zahl_->Zeichen() - 1)));
  sprung_ = TBytes{an, zahl_->GruppeAb(an + 1)};
  if (spalten_ == 0) {
    Einzeilig();
    return;
  }
  if (Rollt()) {
    const QSignalBlocker still(rollbalken_);
    rollbalken_->setValue(static_cast<int>(an / spalten_));
  }
  Zeige(Rollt() ? rollbalken_->value() : 0);
}

void TWerteZeilen::Lesestelle(std::optional<std::size_t> gruppe) {
  if (!zahl_ || (gruppe && *gruppe >= zahl_->Gruppen())) gruppe.reset();
  std::optional<std::size_t> an;
  if (gruppe) an = zahl_->GruppenAnfang(*gruppe);
  if (an == gelesen_) return;
  gelesen_ = an;
  if (spalten_ == 0) {
    if (zahl_) Einzeilig();
    return;
  }
  // As little as brings its row on screen, so that the rows move with the reading.
  if (an && Rollt()) {
    const QSignalBlocker still(rollbalken_);
    const auto zeile = static_cast<int>(*an / spalten_);
    rollbalken_->setValue(std::clamp(rollbalken_->value(), zeile - sichtbar_ + 1, zeile));
  }
  Zeige(Rollt() ? rollbalken_->value() : 0);
}

std::optional<std::int64_t> TWerteZeilen::StelleBei(QPoint punkt) const {
  if (!zahl_ || zahl_->Leer()) return std::nullopt;
  std::size_t von = 0, bis = zahl_->Bytes();
  int x = punkt.x();
  if (spalten_ > 0) {
    const std::int64_t zeile = ErsteZeile() + std::max(punkt.y(), 0) / std::max(schritt_, 1);
    if (zeile >= zeilen_) return std::nullopt;
    std::tie(von, bis) = Zeile(zeile);
    x -= einzug_ + nummer_->x() - zerlegt_->x();
  }
  // The group whose end is first right of the point, measured as drawn.
  std::vector<qsizetype> anfaenge;
  const QString text = zahl_->Gruppiert(von, bis, spalten_ == 0, &anfaenge);
  std::size_t g = von;
  for (std::size_t i = 0; i < anfaenge.size(); ++i, g = zahl_->GruppeAb(g + 1)) {
    const qsizetype ende = i + 1 < anfaenge.size() ? anfaenge[i + 1] : text.size();
    if (x < zerlegt_->breite(text.left(ende)) || i + 1 == anfaenge.size()) return zahl_->Stelle(g);
  }
  return std::nullopt;
}

void TWerteZeilen::Rolle(QAbstractSlider::SliderAction schritt) {
  if (Rollt()) rollbalken_->triggerAction(schritt);
}

// The scroll bar whole at the window's right edge, as high as the rows shown; in a window
// made lower than they are (as a user may, where the rows are not laid out again), down
// to the margin above its bottom.
void TWerteZeilen::Anlegen() {
  const int breite = rollbalken_->sizeHint().width();
  const int hoehe = std::clamp(fenster_->height() - balkenRand_ - nummer_->y(), 0, balkenHoehe_);
  rollbalken_->setGeometry(fenster_->width() - breite, nummer_->y(), breite, hoehe);
}

// The rows from `erste` on, as many as are shown, made into the labels' texts.
void TWerteZeilen::Zeige(int erste) {
  if (!zahl_ || spalten_ == 0) return;
  const std::int64_t anzahl = sichtbar_ > 0 ? sichtbar_ : zeilen_;
  const std::int64_t ende = std::min<std::int64_t>(zeilen_, erste + anzahl);
  QList<TWertLabel::TZeile> nummern, gruppen;
  const QLocale sprache;
  for (std::int64_t z = erste; z < ende; ++z) {
    const auto [von, bis] = Zeile(z);
    auto [nummer, gruppe] = Texte(von, bis, false);
    // A row a recall hides has no place to tell either.
    if (!nummer.Text.isEmpty() || !gruppe.Text.isEmpty())
      nummer.Stelle = sprache.toString(static_cast<qlonglong>(zahl_->Stelle(von) + 1));
    nummern.append(nummer);
    gruppen.append(gruppe);
  }
  nummer_->setZeilen(nummern, schritt_, einzug_, breite_, QString());
  zerlegt_->setZeilen(gruppen, schritt_, einzug_ + nummer_->x() - zerlegt_->x(), breite_, QStringLiteral(" "));
}

// A notch of the wheel moves a row; a touchpad, which sends pixels, a row for each step
// between rows. A fine wheel's or a touchpad's small deltas add up until they make a row.
void TWerteZeilen::Rollen(const QWheelEvent& rad) {
  const qreal zeilen = rad.pixelDelta().isNull()
                           ? qreal(rad.angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep}
                           : qreal(rad.pixelDelta().y()) / std::max(schritt_, 1);
  // The other way, what was gathered the one way is dropped, as Qt's own sliders do.
  if (zeilen * rest_ < 0) rest_ = 0;
  rest_ += zeilen;
  const int ganze = static_cast<int>(rest_);
  rest_ -= ganze;
  const int vorher = rollbalken_->value();
  rollbalken_->setValue(vorher - ganze);
  // At the first or last row nothing is kept for a move back.
  if (ganze != 0 && rollbalken_->value() == vorher) rest_ = 0;
}

// The scroll bar keeps to the window's right edge and inside its height, also for a size
// given while the window is hidden, whose resize comes as it is shown. The wheel scrolls
// the rows wherever the pointer is in the window.
bool TWerteZeilen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == zerlegt_ && event->type() == QEvent::MouseButtonPress) {
    const auto* maus = static_cast<QMouseEvent*>(event);
    if (maus->button() == Qt::LeftButton)
      if (const std::optional<std::int64_t> stelle = StelleBei(maus->position().toPoint())) emit Gewaehlt(*stelle);
    return QObject::eventFilter(watched, event);
  }
  if (!rollbalken_ || rollbalken_->isHidden()) return QObject::eventFilter(watched, event);
  if (watched == fenster_ && event->type() == QEvent::Resize) Anlegen();
  if (watched == fenster_ && event->type() == QEvent::Wheel && rollbalken_->isVisible()) {
    Rollen(*static_cast<QWheelEvent*>(event));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace trelbin
