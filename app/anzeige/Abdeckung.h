// TAbdeckung: how a recall shows each group of the number: as it is, as its shape, or not at all.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace trelbin {

// Asked for the groups on screen only, so that a recall of a long number costs as little
// as one of a short number.
class TAbdeckung {
 public:
  enum class TArt { Eigen, Form, Leer };
  enum class TMarke { Keine, Falsch, Tipp };
  struct TSicht {
    TArt Art = TArt::Eigen;  // in the groups' label
    int Gefuellt = 0;        // of its shape, the characters typed so far
    TMarke Marke = TMarke::Keine;
    // In the number's label in place of the group's own characters, drawn as typed.
    std::optional<QString> Getippt;
    bool GetipptFalsch = false;
    // Set apart from the group before it by a space, so that each stands above its group.
    bool Abgesetzt = false;
  };

  virtual ~TAbdeckung() = default;
  virtual TSicht Sicht(std::size_t gruppe) const = 0;
  // The byte of the number where the next character typed goes, while one is typed.
  virtual std::optional<std::size_t> Schreibstelle() const = 0;
};

}  // namespace trelbin
