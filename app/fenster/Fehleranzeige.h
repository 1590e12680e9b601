// Fehleranzeige: the one place that shows an error to the user.
#pragma once

#include <QString>
#include <exception>
#include <string>

class QWidget;

namespace trelbin {

// The message as the box shows it: a full stop is added unless the message is empty or
// already ends in a byte of value 46 ('.') or less.
std::string MitSchlusspunkt(std::string meldung);

// Shows the error in a modal box with the stop icon, one OK button and the application
// title as caption, and returns when the user has closed it.
void ZeigeFehler(QWidget* owner, std::exception_ptr error);

}  // namespace trelbin
