#include "host/render/pdf_export.h"

#include <QGuiApplication>
#include <cstdlib>

#include "host/render/print_source.h"
#include "host/render/printed_document.h"

namespace render {

namespace {

bool platform_chosen() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// Fonts and painters need a GUI application; one made here lives as long as
// the program, on purpose.
void ensure_gui_application() {
  if (QCoreApplication::instance()) return;
  if (!platform_chosen()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "materials";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

}  // namespace

std::string export_pdf(const outside::w_dw_print_preview::Snapshot& snapshot, const std::string& path) {
  const auto* def = PrintSource::definition_of(snapshot);
  if (def == nullptr) return "no DataWindow object named " + snapshot.dataobject;
  ensure_gui_application();
  return write_pdf(PrintSource(*def, snapshot), QString::fromStdString(path)).toStdString();
}

}  // namespace render
