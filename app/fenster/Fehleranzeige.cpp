// Fehleranzeige: the error box; handlers catch at their boundary and hand errors here.
#include "app/fenster/Fehleranzeige.h"

#include <QMessageBox>

#include "app/fenster/Anwendungstitel.h"

namespace trelbin {

// Turns a thrown exception back into its message, adds a full stop where needed and shows it in a
// modal box.
std::string MitSchlusspunkt(std::string meldung) {
  // Unsigned, so that the last byte of "ü" in UTF-8 counts as 188, not as a negative value.
  if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') meldung += '.';
  return meldung;
}

void ZeigeFehler(QWidget* owner, std::exception_ptr error) {
  std::string meldung;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    meldung = "Zu wenig Arbeitsspeicher";
  } catch (const std::exception& e) {
    meldung = e.what();
  } catch (...) {
    meldung = "Unbekannter Fehler";
  }
  QMessageBox box(QMessageBox::Critical, Anwendungstitel(), QString::fromStdString(MitSchlusspunkt(meldung)),
                  QMessageBox::Ok, owner);
  // Otherwise Qt guesses the format and may take a message with tags as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace trelbin
