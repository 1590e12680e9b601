// A font for one window test, put back after it.
#pragma once

#include <QApplication>
#include <QFont>
#include <QScopeGuard>

namespace trelbin::test {

// The application's font until the returned guard goes, then the one before.
[[nodiscard]] inline auto Schrift(const QFont& font) {
  const QFont vorher = QApplication::font();
  QApplication::setFont(font);
  return qScopeGuard([vorher] { QApplication::setFont(vorher); });
}

}  // namespace trelbin::test
