// TFormAnordnung: the form's components put at the places Formlage gives for the fonts in use.
#pragma once

#include "app/Formlage.h"

namespace trelbin {

class TTrelbinForm;

class TFormAnordnung {
 public:
  explicit TFormAnordnung(TTrelbinForm& form) : form_(form) {}

  // The stored layout is the design for an 8-point font; the fonts in use may need more
  // room. The first call reads the design from where the stored layout put the components.
  // Sets the value font, the places and the smallest size, and grows the form to it.
  void Anordnen();
  // The client width that shows both values whole, with the margin on their right.
  int WerteBreite() const;
  // The margin kept right of and below the values.
  int Rand() const { return lage_.Rand; }

 private:
  TTrelbinForm& form_;
  TEntwurf entwurf_;
  TFormLage lage_;
};

}  // namespace trelbin
