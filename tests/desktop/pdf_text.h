// The text of a PDF file as a reader copying it would get it, page by page
// (pdftotext from poppler-utils), and its paper (pdfinfo); what a test of a
// printout checks.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace desktop_tests {

// What a command printed; empty when it could not run.
inline std::string output_of(const std::string& command) {
  std::string text;
  if (FILE* out = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    pclose(out);
  }
  return text;
}

// The pages' texts; empty when the file has no text or pdftotext is missing.
inline std::vector<std::string> pdf_pages(const std::string& file) {
  std::string text = output_of("pdftotext -layout '" + file + "' -");
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
    pages.push_back(text.substr(start, feed - start));
  return pages;
}

// The paper of the first page as pdfinfo names it ("595 x 842 pts (A4)").
inline std::string pdf_page_size(const std::string& file) {
  std::string info = output_of("pdfinfo '" + file + "'");
  size_t at = info.find("Page size:");
  if (at == std::string::npos) return {};
  size_t start = info.find_first_not_of(' ', at + 10);
  return info.substr(start, info.find('\n', start) - start);
}

}  // namespace desktop_tests
