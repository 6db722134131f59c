// The scenario command that prints: `print-pdf FILE` writes the pages of the
// last print preview to a PDF file, so a printout can be checked without a
// display (its text with pdftotext, for instance).
#pragma once

namespace host::script {

class Arguments;
class ScenarioRunner;

namespace commands {

void print_pdf(ScenarioRunner& r, const Arguments& a);

}  // namespace commands
}  // namespace host::script
