// A DataWindow control in free-form presentation: one row (the current one,
// or the first) laid out at the objects' positions, header band above the
// detail band. Texts and computed fields show as labels; each column gets
// the editor its edit style gives, as in the grids (drop-down lists,
// drop-down DataWindows narrowed as the user types, the column calendar,
// edit masks and length limits), with the border its layout gives
// (underlined, boxed or none) and a read-only look where the cell cannot be
// edited. A field shows its display text, and its edit text while it has
// the focus. A press on a field is `cell_click`, a double click
// `cell_dblclick`, each keystroke `cell_keystroke`, a chosen entry
// `cell_pick`, and leaving a typed field `leave_cell`; a value the
// DataWindow refuses and keeps pending keeps the focus in its field.
#pragma once

#include <vector>

#include "host/desktop/cell_editors.h"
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
    const rt::dw::Column* column;  // null for texts and computed fields
    QWidget* widget;
  };

  void build();
  QWidget* make_widget(const rt::dw::LayoutObject& obj, const rt::dw::Column* column);
  void connect_editor(const Field& field);
  long shown_row() const;
  long band_top(rt::dw::BandKind kind) const;
  const Field* field_of(QObject* watched) const;
  void show_field(const Field& field, long row);
  void show_label(const Field& field, long row);
  void show_editor(const Field& field, long row);
  void leave(const Field& field);
  void pick(const Field& field);
  void keep_refused(const Field& field);
  bool press(const Field& field, QEvent* event, QObject* watched);

  rt::ui::DataWindowControl& dw_;
  CellEditors editors_;
  std::vector<Field> fields_;
  const rt::dw::Definition* built_for_ = nullptr;
};

}  // namespace desktop
