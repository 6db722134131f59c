// The `object` paths of a control: "datawindow.readonly", "<object>.text",
// "<object>.visible", and an item as object(column, row). Changes stay with
// this control; the definition is shared and never changes.
#include <cctype>

#include "runtime/call_failed.h"
#include "runtime/dw/datawindow.h"
#include "runtime/dw/datawindow_impl.h"
#include "runtime/dw/value_rules.h"

namespace rt::dw {

namespace {

struct Path {
  std::string object, property;
};

// Cuts at the last dot, so an object name may itself contain dots. Only the property is
// lower-cased: "t_3.Text" gives "t_3" and "text", while the object name must be written in its
// exact case.
Path split(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) throw CallFailed("bad object path " + path);
  std::string property = path.substr(dot + 1);
  for (char& c : property) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {path.substr(0, dot), property};
}

// Null is refused like any unconvertible value, so a setting cannot be switched by an absent one.
bool flag(const Value& v, const std::string& path) {
  auto b = convert_to(Type::Boolean, v);
  if (!b || b->is_null()) throw CallFailed(path + " takes yes/no or true/false, not " + v.debug());
  return b->as_bool();
}

}  // namespace

// With a positive row the path is a plain item name and is not split. Otherwise flags are returned
// as text, "yes"/"no" for readonly but "1"/"0" for visible.
Value DataWindow::ObjectRef::get() const {
  if (row_ > 0) return dw_.getitem(row_, path_);
  Path p = split(path_);
  if (p.object == "datawindow" && p.property == "readonly") return Value(dw_.readonly() ? "yes" : "no");
  if (p.property == "text") return Value(dw_.object_text(p.object));
  if (p.property == "visible") return Value(dw_.object_visible(p.object) ? "1" : "0");
  throw CallFailed("unknown object property " + path_);
}

DataWindow::ObjectRef& DataWindow::ObjectRef::operator=(const Value& v) {
  if (row_ > 0) {
    // `setitem` reports failure by its result; an assignment has no result to test, so it becomes
    // an exception here.
    if (dw_.setitem(row_, path_, v) != 1) throw CallFailed("cannot set " + path_ + " of row " + std::to_string(row_));
    return *this;
  }
  Path p = split(path_);
  Impl& m = dw_.impl();
  if (p.object == "datawindow" && p.property == "readonly") {
    dw_.readonly_ = flag(v, path_);
  } else if (p.property == "text") {
    dw_.object_text(p.object);  // fails for an unknown object
    m.texts[p.object] = general_text(v);
  } else if (p.property == "visible") {
    // The answer is dropped; the call is there to throw for an unknown name before an entry is
    // stored, which would otherwise make that name look valid to later reads.
    dw_.object_visible(p.object);
    m.visible[p.object] = flag(v, path_);
  } else {
    throw CallFailed("unknown object property " + path_);
  }
  return *this;
}

}  // namespace rt::dw
