// Fonts for the window tests: made by size, and one set for a test and put back after it.
#pragma once

#include <QApplication>
#include <QFont>
#include <QScopeGuard>

namespace trelbin::test {

// The fonts a test relies on are ones tools/deps.sh installs.
inline QFont Pixels(int pixels, const char* family = "DejaVu Sans") {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

inline QFont Points(double points) {
  QFont font("DejaVu Sans");
  font.setPointSizeF(points);
  return font;
}

// The application's font until the returned guard goes, then the one before.
[[nodiscard]] inline auto Schrift(const QFont& font) {
  const QFont vorher = QApplication::font();
  QApplication::setFont(font);
  return qScopeGuard([vorher] { QApplication::setFont(vorher); });
}

}  // namespace trelbin::test
