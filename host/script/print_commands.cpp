/*
 * Exports the last print preview to the named file and notes name and row count in the transcript;
 * if there is no preview, or export_pdf returns a failure text, a ScenarioError stops the
 * scenario.
 */
#include "host/script/print_commands.h"

#include <ostream>

#include "host/render/pdf_export.h"
#include "host/script/arguments.h"
#include "host/script/scenario_error.h"
#include "host/script/scenario_runner.h"

namespace host::script::commands {

void print_pdf(ScenarioRunner& r, const Arguments& a) {
  const auto* shot = r.session().last_preview();
  if (!shot) throw ScenarioError("print-pdf: no print preview was opened");
  std::string failure = render::export_pdf(*shot, a.text(0));
  if (!failure.empty()) throw ScenarioError("print-pdf: " + failure);
  r.out() << "  printed " << shot->dataobject << " (" << shot->rows.size() << " rows) to " << a.text(0) << "\n";
}

}  // namespace host::script::commands
