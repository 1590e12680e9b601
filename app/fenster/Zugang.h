// Zugang: what a screen reader is told about the window itself.
#pragma once

#include <QMetaObject>

namespace trelbin {

// Widgets of `klasse` are told to screen readers as a window (AT-SPI's frame), not as
// a filler, which is what a plain widget is.
void AlsFenster(const QMetaObject& klasse);

}  // namespace trelbin
