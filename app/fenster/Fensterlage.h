// Fensterlage: where the window and its file dialog go on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace trelbin {

// The top-left corner nearest to `frame`'s at which the whole frame lies within `available`
// (where it is larger than `available`, its top-left corner stays visible).
QPoint SichtbareLage(const QRect& frame, const QRect& available);

// Centred horizontally and at one third of the height of `available`.
QPoint DialogLage(const QSize& dialog, const QRect& available);

}  // namespace trelbin
