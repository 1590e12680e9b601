// TFormAnordnung: reads the design off the components and applies Formlage's places to them.
#include "app/fenster/Formanordnung.h"

#include <QPushButton>
#include <QWidget>

#include "app/anzeige/PrefixLabel.h"

namespace trelbin {

// Computes the form's layout from its stored design, the fonts in use and the room given, then
// applies it to the components.
void TFormAnordnung::Anordnen(QSize raum) {
  const TFormTeile& t = teile_;
  QWidget& form = *t.Form;
  // An empty Client marks the first call. Later calls must not read the design again, as the
  // components have been moved by then and the growth would add up.
  if (entwurf_.Client.isEmpty())
    entwurf_ = {t.Laden->geometry(), t.Nr1->geometry(), t.NextNr->geometry(), t.Label1->pos(), t.Label2->pos(),
                t.Nummer->pos(),     t.Zerlegt->pos(),  t.Label1->text(),     t.Label2->text(), form.size()};
  const QFont wert = WertSchrift(form.font());
  t.Nummer->setFont(wert);
  t.Zerlegt->setFont(wert);
  const auto knopf = [](const QPushButton* b) { return TKnopf{b->text(), b->sizeHint()}; };
  lage_ = FormLage(entwurf_, form.fontMetrics(), QFontMetrics(wert), knopf(t.Laden), knopf(t.Nr1), knopf(t.NextNr), raum);
  t.Laden->setGeometry(lage_.Laden);
  t.Nr1->setGeometry(lage_.Nr1);
  t.NextNr->setGeometry(lage_.NextNr);
  t.Label1->move(lage_.Label1);
  t.Label2->move(lage_.Label2);
  t.Nummer->move(lage_.Nummer);
  t.Zerlegt->move(lage_.Zerlegt);
  const QSize kleinste = KleinsteGroesse(lage_, raum);
  form.setMinimumSize(kleinste);
  // Only grows: 500 by 200 with a minimum of 400 by 300 becomes 500 by 300.
  form.resize(form.size().expandedTo(kleinste));
}

}  // namespace trelbin
