// Fensterlage: plain geometry, kept apart from the widgets so that it is easy to check.
#include "app/fenster/Fensterlage.h"

#include <algorithm>

namespace trelbin {

QPoint SichtbareLage(const QRect& frame, const QRect& available) {
  const auto place = [](int at, int length, int from, int room) {
    return std::max(from, std::min(at, from + room - length));
  };
  return {place(frame.x(), frame.width(), available.x(), available.width()),
          place(frame.y(), frame.height(), available.y(), available.height())};
}

QPoint DialogLage(const QSize& dialog, const QRect& available) {
  return {available.x() + (available.width() - dialog.width()) / 2,
          available.y() + (available.height() - dialog.height()) / 3};
}

}  // namespace trelbin
