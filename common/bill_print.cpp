/*
 * Prepares a bill in the print DataWindow and opens its preview. Retrieval comes before the page
 * filling, which counts the rows it finds.
 */
#include "common/bill_print.h"

#include "common/message_texts.h"
#include "runtime/ui/application.h"

namespace common {

void BillPrint::print(rt::ui::Window& w, rt::ui::DataWindowControl& source, const rt::Value& lsh,
                      const PrintTitle& title, long page_rows) {
  if (lsh == rt::Value("")) return;
  if (!confirmed(w)) return;
  source.retrieve(lsh);
  source.object(std::string(title.object) + ".text") = title.text;
  // This test also keeps a zero out of the modulo in fill_pages().
  if (page_rows > 0) fill_pages(source, page_rows);
  preview(w, source);
}

bool BillPrint::confirmed(rt::ui::Window& w) {
  return w.dialogs().confirm(texts::kTitleSystem, texts::kPrintQuestion, rt::ui::Icon::question, rt::ui::Buttons::yesno,
                             1) == 1;
}

void BillPrint::fill_pages(rt::dw::DataWindow& dw, long page_rows) {
  // With 10 rows a page, 23 rows lack 7; 20 rows give 10, a whole page, so nothing is added, as
  // with 0 rows.
  long missing = page_rows - dw.rowcount() % page_rows;
  if (missing >= page_rows) return;
  for (long i = 0; i < missing; ++i) dw.insertrow(0);
}

void BillPrint::preview(rt::ui::Window& w, rt::ui::DataWindowControl& dw) { w.app().openwindow(kPreviewWindow, dw); }

}  // namespace common
