// The style of the grids' cells: the application's style with the text
// margins of a cell cut to a pixel, as a DataWindow grid draws its fields,
// so a value that fills its column's layout width is not cut short on
// screen. One for the program, made on first use and kept to its end.
#pragma once

#include <QProxyStyle>

namespace desktop {

class CellStyle : public QProxyStyle {
 public:
  static CellStyle* instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  CellStyle() = default;
};

}  // namespace desktop
