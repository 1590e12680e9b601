// Accessibility switched on for the tests that read what a screen reader is told.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace trelbin::test {

// Without a screen reader no platform switches accessibility on; Qt's own tests do it so.
// False where the platform has no accessibility at all.
[[nodiscard]] inline bool ZugaenglichkeitAn() {
  QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (!accessibility) return false;
  accessibility->setActive(true);
  return true;
}

}  // namespace trelbin::test
