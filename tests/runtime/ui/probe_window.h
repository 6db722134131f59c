// A small window for the window-layer tests: buttons built on an outside-like
// class with an ancestor handler that can be made to fail, an edit, a list
// box, labels and a group box. Every handler and ancestor writes a line to
// probe_log, so a test compares the event sequence as a list of strings.
#pragma once

#include <string>
#include <vector>

#include "runtime/call_failed.h"
#include "runtime/ui/application.h"
#include "runtime/ui/control.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/vtable.h"
#include "runtime/ui/window.h"

namespace probe {

inline std::vector<std::string> probe_log;

inline void note(const std::string& line) { probe_log.push_back(line); }

// A control class of "another library": it logs its own constructor and
// destructor, and its destruction by the window.
template <typename Base>
class Logged : public Base {
 public:
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs&) override {
    if (e != rt::Event::constructor && e != rt::Event::destructor) return std::nullopt;
    note(this->name() + "." + rt::event_name(e) + " ancestor");
    return 0;
  }

 protected:
  void on_destroy() override { note("destroy " + this->name()); }
};

// The outside push button: its own clicked handler, which fails when armed.
class ProbeButton : public Logged<rt::ui::Button> {
 public:
  const char* class_name() const override { return "probe_button"; }
  std::optional<long> ancestor(rt::Event e, const rt::EventArgs& a) override {
    if (e != rt::Event::clicked) return Logged::ancestor(e, a);
    if (fail_clicked) {
      note(name() + ".clicked ancestor fails");
      throw rt::CallFailed("probe_button.clicked failed");
    }
    note(name() + ".clicked ancestor");
    return 100;  // ignored by the module's handlers
  }
  inline static bool fail_clicked = false;
};

class w_probe : public rt::ui::Window {
 public:
  void create() override {
    add(cb_1, "cb_1");
    add(sle_1, "sle_1");
    add(ddlb_1, "ddlb_1");
    add(cb_2, "cb_2");
    add(st_1, "st_1");
    add(gb_1, "gb_1");
    add(cb_3, "cb_3");
    add(cb_4, "cb_4");
    add(cb_5, "cb_5");
    add(uo_1, "uo_1");
    sle_1.limit = 5;
  }

  long open() {
    note("open " + message().openparameter.debug());
    return message().eventresult;
  }
  long activate() {
    note("activate");
    return message().eventresult;
  }
  long close() {
    note("close");
    return message().eventresult;
  }
  long resize(const rt::EventArgs& a) {
    note("resize " + std::to_string(a.newwidth) + "x" + std::to_string(a.newheight) +
         " width=" + std::to_string(width));
    return message().eventresult;
  }

  long cb_1_constructor() {
    cb_1.super(rt::Event::constructor);
    note("cb_1.constructor " + message().openparameter.debug());
    return message().eventresult;
  }
  long cb_1_clicked() {
    cb_1.super(rt::Event::clicked);
    note("cb_1.clicked");
    title = "clicked";
    return 7;
  }
  // Raises cb_1's clicked and goes on after it.
  long cb_2_clicked() {
    note("cb_2.clicked begin");
    long result = raise(cb_1, rt::Event::clicked);
    note("cb_2 got " + std::to_string(result));
    return message().eventresult;
  }
  // A failed call in the middle: what came before stays done.
  long cb_3_clicked() {
    title = "before the failure";
    never_created.parent();
    note("cb_3 after the failure");
    return 1;
  }
  // Closes its own window and goes on touching it.
  long cb_4_clicked() {
    note("cb_4.clicked");
    closewindow();
    long again = closewindow();
    note("cb_4 after close: open=" + std::to_string(is_open()) + " title=" + title +
         " closing again=" + std::to_string(again));
    return 1;
  }
  long cb_5_clicked() {
    int answer =
        dialogs().confirm("系统提示", "是否确认删除此条记录", rt::ui::Icon::question, rt::ui::Buttons::yesno, 2);
    note("cb_5 answer " + std::to_string(answer));
    if (answer == 1) dialogs().notice("系统提示", "已删除");
    return answer;
  }
  long sle_1_modified() {
    note("sle_1.modified " + sle_1.text);
    return 0;
  }
  long ddlb_1_selectionchanged(const rt::EventArgs& a) {
    note("ddlb_1.selectionchanged " + ddlb_1.text.debug() + " " + std::to_string(a.row));
    return 0;
  }
  long ddlb_1_getfocus() {
    note("ddlb_1.getfocus");
    return 0;
  }

  ProbeButton cb_1;
  Logged<rt::ui::SingleLineEdit> sle_1;
  Logged<rt::ui::DropDownListBox> ddlb_1;
  ProbeButton cb_2;
  Logged<rt::ui::StaticText> st_1;
  Logged<rt::ui::GroupBox> gb_1;
  ProbeButton cb_3;
  ProbeButton cb_4;
  ProbeButton cb_5;
  Logged<rt::ui::DatePicker> uo_1;
  rt::ui::Button never_created;  // a member create leaves out
};

inline const rt::ui::VtableInfo* getVtableInfo_w_probe() {
  using W = w_probe;
  using rt::Event;
  using rt::ui::handler;
  static const rt::ui::VtableInfo info{"w_probe",
                                       &rt::ui::make_window<W>,
                                       {
                                           {"w_probe", Event::open, handler<&W::open>},
                                           {"w_probe", Event::activate, handler<&W::activate>},
                                           {"w_probe", Event::close, handler<&W::close>},
                                           {"w_probe", Event::resize, handler<&W::resize>},
                                           {"cb_1", Event::constructor, handler<&W::cb_1_constructor>},
                                           {"cb_1", Event::clicked, handler<&W::cb_1_clicked>},
                                           {"sle_1", Event::modified, handler<&W::sle_1_modified>},
                                           {"ddlb_1", Event::selectionchanged, handler<&W::ddlb_1_selectionchanged>},
                                           {"ddlb_1", Event::getfocus, handler<&W::ddlb_1_getfocus>},
                                           {"cb_2", Event::clicked, handler<&W::cb_2_clicked>},
                                           {"cb_3", Event::clicked, handler<&W::cb_3_clicked>},
                                           {"cb_4", Event::clicked, handler<&W::cb_4_clicked>},
                                           {"cb_5", Event::clicked, handler<&W::cb_5_clicked>},
                                       }};
  return &info;
}

}  // namespace probe
