// TWerteZeilen: the two value labels laid out in matching rows, and scrolled where they do not fit.
#pragma once

#include <QAbstractSlider>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/anzeige/Abdeckung.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/WertLabel.h"

class QScrollBar;
class QWheelEvent;
class QWidget;

namespace trelbin {

// Stands for each character of the groups in their shape, once typed and before.
inline constexpr QChar Platzhalter = u'\u2022';
inline constexpr QChar Offen = u'\u25E6';

// The shape of a grouped text: each character other than a space stands for itself, the
// first `gefuellt` filled; a pair of surrogates is one.
QString Form(const QString& zerlegt, int gefuellt = 0);

// Shown as typed: an "&" is drawn, not taken as a prefix.
QString Woertlich(QString text);

// A number that fits stands on one line, as the form was designed. A longer one stands in
// rows of whole groups, the number's row above its groups' row, each pair apart from the
// next and each row labelled with the place of its first character. A row holds the groups
// that begin in its stretch of the number, so where any row begins is known without the
// rows before it: only the rows on screen are ever made. Past the room there is, a scroll
// bar at the window's right edge moves both labels a row at a time.
class TWerteZeilen : public QObject {
  Q_OBJECT

 public:
  using TBytes = std::pair<std::size_t, std::size_t>;  // from, to, in the number's bytes

  // The result line goes below the values, in line with `beschriftung`, the groups' caption.
  TWerteZeilen(QWidget* fenster, TWertLabel* nummer, TWertLabel* zerlegt, QWidget* beschriftung);

  // Another number, seen from its first row, unmarked and uncovered.
  void Zahl(std::shared_ptr<const TLangzahl> zahl);
  const TLangzahl* Zahl() const { return zahl_.get(); }
  const std::shared_ptr<const TLangzahl>& Geteilt() const { return zahl_; }
  // The group gone to last (from 0), if any: where a recall begins.
  std::optional<std::size_t> GesprungeneGruppe() const {
    return zahl_ && sprung_ ? std::optional(zahl_->GruppenVor(sprung_->first)) : std::nullopt;
  }
  // While a recall runs it says how each group is shown (null: as it is); it is asked
  // again at each layout, so the caller lays out anew after each change.
  // A cover forgets the group gone to, as a recall begins there; `sprungBehalten` keeps it
  // for a cover that may end before its recall does, such as a look.
  void Abdecken(const TAbdeckung* abdeckung, bool sprungBehalten = false);
  // Scrolls to the row of the character `stelle` (from 0) and highlights its group.
  void GeheZu(std::int64_t stelle);
  // Marks group `gruppe` (from 0) in the groups' label while it is read aloud, and scrolls
  // its row into view; nullopt takes the mark away.
  void Lesestelle(std::optional<std::size_t> gruppe);
  // The place (from 0) of the first character of the group drawn at `punkt` in the groups' label.
  std::optional<std::int64_t> StelleBei(QPoint punkt) const;

  // Lays the labels out for the room in `raum`, beside the scroll bar where they scroll,
  // shows as many rows as `raum` holds, and puts the result line, where there is one, below
  // them. `rand` is the margin kept to the right and below. With `folgen` the rows scroll
  // to where a recall's answer is being typed. Returns the client size all of it needs.
  QSize Lege(QSize raum, int rand, QWidget* ergebnis, bool folgen = false);

  // Whether there are more rows than are shown, so that they scroll.
  bool Rollt() const { return sichtbar_ > 0; }
  // Scrolls as the scroll bar's own keys do: a row, a page of the rows shown, to the first
  // or the last row.
  void Rolle(QAbstractSlider::SliderAction schritt);

  // The rows there are (1 on one line), the first shown, and how many bytes a row's stretch is.
  std::int64_t Zeilen() const;
  std::int64_t ErsteZeile() const;
  std::size_t Spalten() const { return spalten_; }
  // Where row `zeile` begins and ends in the number's bytes.
  TBytes Zeile(std::int64_t zeile) const;
  // What a screen reader is told is on screen: the number on one line, else the first row
  // shown with its place ("Stelle 41: 4068…").
  QString Ansicht() const;
  // The grouped text from the first row shown on, at most `bytes` of the number's.
  QString GruppenAbAnsicht(std::size_t bytes) const;

 signals:
  // The rows began or stopped to scroll.
  void RolltGeaendert(bool rollt);
  // A group of the groups' label was clicked: the place of its first character.
  void Gewaehlt(std::int64_t stelle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::pair<TWertLabel::TZeile, TWertLabel::TZeile> Texte(std::size_t von, std::size_t bis, bool ersteLuecke) const;
  // The row stretch in bytes that keeps a row's groups within `breite` pixels.
  std::size_t SpaltenFuer(int breite) const;
  int Zeilenbreite(std::size_t spalten) const;
  void Einzeilig();
  // Puts the scroll bar at the window's right edge.
  void Anlegen();
  void Zeige(int erste);
  QScrollBar* Rollbalken();
  void Rollen(const QWheelEvent& rad);

  QWidget* fenster_;
  TWertLabel* nummer_;
  TWertLabel* zerlegt_;
  QWidget* beschriftung_;
  QScrollBar* rollbalken_ = nullptr;

  std::shared_ptr<const TLangzahl> zahl_;
  bool neu_ = false;                  // not laid out since it came
  const TAbdeckung* abdeckung_ = nullptr;
  std::optional<TBytes> sprung_;
  std::optional<std::size_t> gelesen_;  // where the group being read begins

  // A number short enough to fit on one line, whole, as the labels show it there.
  QString ganzNummer_, ganzGruppen_;
  std::vector<qsizetype> ganzAnfaenge_;
  struct TBreiten {
    const TLangzahl* Zahl = nullptr;
    QFont Schrift;
    qreal Zeichen = 0, Luecke = 0;  // the widest character, and a space
    int Ganz = -1;                  // the whole grouped text on one line
  };
  mutable TBreiten breiten_;
  TBreiten& Breiten() const;

  std::size_t spalten_ = 0;  // 0 while on one line
  std::int64_t zeilen_ = 1;
  int sichtbar_ = 0;      // rows shown, 0 while all are
  int schritt_ = 0;       // pixels from a row to the next
  int einzug_ = 0;        // the margin for the rows' places
  int breite_ = 0;        // the widest a row may be
  int balkenHoehe_ = 0;   // the scroll bar's height beside the rows shown
  int balkenRand_ = 0;    // the margin kept below them
  qreal rest_ = 0;        // the part of a row the wheel has moved and the rows not yet
};

}  // namespace trelbin
