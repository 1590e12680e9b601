// EInOutError: the one kind of error a load reports, a code with its German message.
#pragma once

#include <stdexcept>
#include <string>

namespace trelbin {

// Codes follow the Windows system error numbers the messages were written for.
namespace ioerror {
inline constexpr int DateiNichtGefunden = 2;
inline constexpr int PfadNichtGefunden = 3;
inline constexpr int ZuVieleDateien = 4;
inline constexpr int ZugriffVerweigert = 5;
inline constexpr int Lesefehler = 30;
inline constexpr int AllgemeinerFehler = 31;
inline constexpr int Gesperrt = 32;
}  // namespace ioerror

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int code);

  int ErrorCode() const noexcept { return code_; }

  // The German message for a code, UTF-8 encoded.
  static std::string Meldung(int code);

  // The code for a POSIX errno value from opening or reading a file.
  static int CodeFuerErrno(int err) noexcept;

 private:
  int code_;
};

}  // namespace trelbin
