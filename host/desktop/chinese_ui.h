// The program speaks Chinese whatever the system's locale: dates, numbers
// and the calendars' month and day names follow the Chinese locale, and
// Qt's own texts (the buttons and labels of the standard dialogs, the edit
// boxes' menus) come from Qt's Chinese translations, Debian's package
// qt6-translations-l10n. In force while the object lives; one per program,
// made after the application and before the first window.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace desktop {

class ChineseUi {
 public:
  ChineseUi();
  ~ChineseUi();
  ChineseUi(const ChineseUi&) = delete;
  ChineseUi& operator=(const ChineseUi&) = delete;

  // False when Qt's translations are not installed: its texts stay English.
  bool translated() const { return translated_; }

 private:
  QLocale previous_;
  QTranslator qt_texts_;
  bool translated_ = false;
};

}  // namespace desktop
