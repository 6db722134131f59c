// The text of a PDF file as a reader copying it would get it, page by page
// (pdftotext from poppler-utils); what a test of a printout checks.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace desktop_tests {

// The pages' texts; empty when the file has no text or pdftotext is missing.
inline std::vector<std::string> pdf_pages(const std::string& file) {
  std::string command = "pdftotext -layout '" + file + "' - 2>/dev/null";
  std::string text;
  if (FILE* out = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    pclose(out);
  }
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text.substr(start, feed - start));
  return pages;
}

}  // namespace desktop_tests
