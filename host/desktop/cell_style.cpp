#include "host/desktop/cell_style.h"

namespace desktop {

// Kept to the program's end on purpose: every grid's table points at it.
CellStyle* CellStyle::instance() {
  static CellStyle* style = new CellStyle;
  return style;
}

// An item view's text margin is this metric plus one pixel.
int CellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_FocusFrameHMargin) return 0;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace desktop
