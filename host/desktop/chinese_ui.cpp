/*
 * Makes Chinese Qt's default locale and text language on construction, and undoes both on
 * destruction.
 */
#include "host/desktop/chinese_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace desktop {

ChineseUi::ChineseUi() {
  QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  translated_ = qt_texts_.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_texts_);
}

ChineseUi::~ChineseUi() {
  QCoreApplication::removeTranslator(&qt_texts_);
  // previous_ was default-constructed before the constructor's body ran, so it holds the earlier
  // default.
  QLocale::setDefault(previous_);
}

}  // namespace desktop
