// A DataWindow control in free-form presentation: one row (the current one,
// or the first) laid out at the objects' positions, header band above the
// detail band. Texts and computed fields show as labels, columns as edit
// boxes that take typing where the cell can be typed into. A press on a field
// is `cell_click`, a double click `cell_dblclick`, and leaving an edited box
// `cell_type`.
#pragma once

#include <QLineEdit>
#include <vector>

#include "host/desktop/control_view.h"

namespace desktop {

class DwFormView : public ControlView {
 public:
  DwFormView(FrontEnd& front, rt::ui::DataWindowControl& dw, QWidget* parent);
  // The fields of columns in their tab order; those of tab value 0 take only clicks.
  std::vector<QWidget*> tab_stops() const override;

 protected:
  void show_content() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Field {
    const rt::dw::LayoutObject* object;
    QWidget* widget;
  };

  void build();
  long shown_row() const;
  long band_top(rt::dw::BandKind kind) const;
  void show_field(const Field& field, long row);
  void leave(const Field& field);

  rt::ui::DataWindowControl& dw_;
  std::vector<Field> fields_;
  const rt::dw::Definition* built_for_ = nullptr;
};

}  // namespace desktop
