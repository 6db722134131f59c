// The pages of a printout on the screen: A4 sheets one below the other on
// the preview's dark ground, painted at a zoom (1 is the sheet's real size at
// 96 dots per inch) straight from the printed document, each time a part of
// them shows, so every zoom is as sharp as the first. It reads the print
// source, which must outlive it.
#pragma once

#include <QWidget>

#include "host/render/printed_document.h"

namespace render {

class PageSheets : public QWidget {
  Q_OBJECT

 public:
  PageSheets(const PrintSource& source, QWidget* parent);

  int page_count() const { return document_.page_count(); }
  double zoom() const { return zoom_; }
  void set_zoom(double zoom);
  // A sheet's size at zoom 1, and the room kept round the sheets, in pixels.
  QSize sheet_size() const { return sheet_.size(); }
  static constexpr int kGap = 16;
  // The page (0-based) that stands at height `y` of the widget.
  int page_at(int y) const;
  QRect page_rect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PrintedDocument document_;
  QRect sheet_, printable_;
  double zoom_ = 1.0;
};

}  // namespace render
