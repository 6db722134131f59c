// The file dialog that saves a printout as a PDF file: Qt's own dialog, in
// the program's language whatever the desktop's, starting in the folder a
// printout was saved to last in this run and proposing the bill's number as
// the name. It decides a file's type and icon by its name alone: finding a
// type by content opens the file, and closing any descriptor of the
// database drops every lock the process holds on it.
#pragma once

#include <QFileDialog>
#include <QFileIconProvider>

namespace render {

class PdfFileDialog : public QFileDialog {
 public:
  PdfFileDialog(QWidget* parent, const QString& proposed_name);

  // The path chosen, "" when the user cancelled.
  static QString ask(QWidget* parent, const QString& proposed_name);

 private:
  class NameOnlyIcons : public QFileIconProvider {
   public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
  };

  void widen_columns();

  NameOnlyIcons icons_;
};

}  // namespace render
