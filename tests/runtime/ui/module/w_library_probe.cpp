// A window built into a module library of its own: the window-layer tests
// load this library with dlopen and find the window by its entry point.
#include "runtime/ui/application.h"
#include "runtime/ui/control.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"

namespace library_probe {

class w_library_probe : public rt::ui::Window {
 public:
  void create() override { add(cb_1, "cb_1"); }
  long open() {
    title = "opened with " + message().openparameter.debug();
    return message().eventresult;
  }
  long cb_1_clicked() {
    title = "clicked";
    return 5;
  }
  rt::ui::Button cb_1;
};

}  // namespace library_probe

RT_EXPORT_WINDOW(w_library_probe) {
  using W = library_probe::w_library_probe;
  static const rt::ui::VtableInfo info{"w_library_probe",
                                       &rt::ui::make_window<W>,
                                       {{"w_library_probe", rt::Event::open, rt::ui::handler<&W::open>},
                                        {"cb_1", rt::Event::clicked, rt::ui::handler<&W::cb_1_clicked>}}};
  return &info;
}
