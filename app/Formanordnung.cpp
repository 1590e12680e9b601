// TFormAnordnung: reads the design off the components and applies Formlage's places to them.
#include "app/Formanordnung.h"

#include <algorithm>

#include "app/TrelbinUnit.h"

namespace trelbin {

// Lays the form out for its current font and can be run again when that changes. The design is
// read once into entwurf_, FormLage computes places from it, and the result stays in lage_, which
// WerteBreite uses later.
void TFormAnordnung::Anordnen() {
  TTrelbinForm& f = form_;
  // Client is empty only before the first call; reading again would take places already grown for
  // the design and scale them twice.
  if (entwurf_.Client.isEmpty())
    entwurf_ = {f.TrelbinladenButton->geometry(), f.Nr1Button->geometry(), f.NextNrButton->geometry(),
                f.Label1->pos(), f.Label2->pos(), f.NummerLabel->pos(), f.ZerlegtLabel->pos(),
                f.Label1->text(), f.Label2->text(), f.size()};
  const QFont wert = WertSchrift(f.font());
  f.NummerLabel->setFont(wert);
  f.ZerlegtLabel->setFont(wert);
  const auto knopf = [](const QPushButton* b) { return TKnopf{b->text(), b->sizeHint()}; };
  lage_ = FormLage(entwurf_, f.fontMetrics(), QFontMetrics(wert), knopf(f.TrelbinladenButton), knopf(f.Nr1Button),
                   knopf(f.NextNrButton));
  f.TrelbinladenButton->setGeometry(lage_.Laden);
  f.Nr1Button->setGeometry(lage_.Nr1);
  f.NextNrButton->setGeometry(lage_.NextNr);
  f.Label1->move(lage_.Label1);
  f.Label2->move(lage_.Label2);
  f.NummerLabel->move(lage_.Nummer);
  f.ZerlegtLabel->move(lage_.Zerlegt);
  f.setMinimumSize(lage_.Client);
  f.resize(f.size().expandedTo(lage_.Client));
}

int TFormAnordnung::WerteBreite() const {
  // QRect's right() is the last pixel inside, hence the 1: a label at 200, 100 wide, ends at 299
  // and needs 300 plus the margin.
  return std::max(form_.NummerLabel->geometry().right(), form_.ZerlegtLabel->geometry().right()) + 1 + lage_.Rand;
}

}  // namespace trelbin
