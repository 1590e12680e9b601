// TFormAnordnung: the form's components put at the places Formlage gives for the fonts in use.
#pragma once

#include "app/fenster/Formlage.h"

class QPushButton;
class QWidget;

namespace trelbin {

class TPrefixLabel;

// The components it places, as the stored layout made them.
struct TFormTeile {
  QWidget* Form;
  QPushButton *Laden, *Nr1, *NextNr;
  TPrefixLabel *Label1, *Label2, *Nummer, *Zerlegt;
};

class TFormAnordnung {
 public:
  explicit TFormAnordnung(const TFormTeile& teile) : teile_(teile) {}

  // The stored layout is the design for an 8-point font; the fonts in use may need more
  // room. The first call reads the design from where the stored layout put the components.
  // Sets the value font, the places and the smallest size, which stays within `raum`, the
  // client size its screen gives, and grows the form to it.
  void Anordnen(QSize raum);
  // The margin kept right of and below the values.
  int Rand() const { return lage_.Rand; }

 private:
  TFormTeile teile_;
  TEntwurf entwurf_;
  TFormLage lage_;
};

}  // namespace trelbin
