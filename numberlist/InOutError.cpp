// EInOutError: the message table and the mapping of POSIX errors onto its codes.
#include "numberlist/InOutError.h"

#include <cerrno>

namespace trelbin {

// The base class takes the finished text and code_ the bare number, so what() and ErrorCode()
// agree for the exception's whole life.
EInOutError::EInOutError(int code) : std::runtime_error(Meldung(code)), code_(code) {}

std::string EInOutError::Meldung(int code) {
  switch (code) {
    case 2: return "Datei nicht gefunden";
    case 3: return "Ungültiger Dateiname";
    case 4: return "Zu viele geöffnete Dateien";
    case 5: return "Dateizugriff verweigert";
    case 100: return "Versuch hinter dem Dateiende zu lesen";
    case 101: return "Zu wenig Speicherplatz";
    case 106: return "Ungültige numerische Eingabe";
    // Codes without a text of their own land here, among them 30, 31 and 32 from CodeFuerErrno: 32
    // reads "E/A-Fehler 32".
    default: return "E/A-Fehler " + std::to_string(code);
  }
}

int EInOutError::CodeFuerErrno(int err) noexcept {
  switch (err) {
    // A missing folder also gives ENOENT; TFileSource tells that case apart first and throws code
    // 3 itself.
    case ENOENT: return ioerror::DateiNichtGefunden;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioerror::PfadNichtGefunden;
    case EMFILE:
    case ENFILE: return ioerror::ZuVieleDateien;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO:
    case ENODEV:
    case EOPNOTSUPP: return ioerror::ZugriffVerweigert;
    // flock() with LOCK_NB reports a conflicting lock this way instead of waiting.
    case EWOULDBLOCK:
    case ETXTBSY: return ioerror::Gesperrt;
    case EIO: return ioerror::Lesefehler;
    default: return ioerror::AllgemeinerFehler;
  }
}

}  // namespace trelbin
