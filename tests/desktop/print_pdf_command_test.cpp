// The scripted host's `print-pdf FILE`: a receipt printed in a scenario
// comes out as a PDF whose text carries the title, the bill number and the
// material names, without any display.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/desktop/headless_run.h"
#include "tests/desktop/pdf_text.h"
#include "tests/desktop/qt_app.h"

namespace {

// Runs a scenario in the scripted host; what it printed and its exit code.
desktop_tests::ProgramRun run_scenario(const QTemporaryDir& folder, const QString& scenario) {
  QString file = folder.filePath("print.scenario");
  QFile out(file);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(scenario.toUtf8());
  out.close();
  return desktop_tests::run_headless(QStringLiteral("materials-script"), {file});
}

TEST(PrintPdfCommandTest, LastPreviewIsWrittenAsAPdfWithoutADisplay) {
  desktop_tests::qt_app();
  QTemporaryDir folder;
  QString pdf = folder.filePath("bill.pdf");
  desktop_tests::ProgramRun run = run_scenario(folder, QStringLiteral("set gsmc 示范印刷有限公司\n"
                                                                      "open w_clrk\n"
                                                                      "type w_clrk.sle_1 0000000002\n"
                                                                      "click w_clrk.cb_1\n"
                                                                      "cell.click w_clrk.dw_1 1 lsh\n"
                                                                      "answer 1\n"
                                                                      "click w_clrk.cb_5\n"
                                                                      "print-pdf %1\n")
                                                           .arg(pdf));
  ASSERT_EQ(run.exit_code, 0) << run.out;
  auto pages = desktop_tests::pdf_pages(pdf.toStdString());
  ASSERT_EQ(pages.size(), 1u) << run.out;
  for (const char* text : {"示范印刷有限公司", "材料入库单", "0000000002", "上海晨光纸业有限公司", "铜版纸", "胶版纸"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text << " not in\n" << pages[0];
}

TEST(PrintPdfCommandTest, PrintingBeforeAnyPreviewIsAScenarioError) {
  desktop_tests::qt_app();
  QTemporaryDir folder;
  desktop_tests::ProgramRun run =
      run_scenario(folder, QStringLiteral("print-pdf %1\n").arg(folder.filePath("none.pdf")));
  EXPECT_EQ(run.exit_code, 2) << run.out;
  EXPECT_FALSE(QFile::exists(folder.filePath("none.pdf")));
}

}  // namespace
