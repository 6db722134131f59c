/*
 * Asks for the path of a PDF file and remembers the chosen folder for the next time. ask runs the
 * dialog modally; its constructor picks the start folder, then puts an icon provider and a proxy
 * model of its own under Qt's file view. The provider answers for icons and type names, the proxy
 * for the texts of sizes and dates. The remembered folder is shared by all dialogs of the process
 * and is not stored beyond it.
 */
#include "host/render/pdf_file_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTreeView>

namespace render {

namespace {

// The column order of QFileSystemModel; data() and widen_columns both count on it.
enum Section { kName, kSize, kType, kDate };

// Where the next dialog starts: the folder of the last file saved.
QString& last_folder() {
  static QString folder;
  return folder;
}

// The remembered folder may have been removed since, so it is checked again each time; the
// documents folder comes next and the home folder last.
QString start_folder() {
  if (!last_folder().isEmpty() && QDir(last_folder()).exists()) return last_folder();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

QMimeType type_by_name(const QFileInfo& info) {
  // MatchExtension keeps the lookup to the name; the default mode may read the file's content.
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

// The file model writes sizes and dates in the system's locale, which need
// not be the program's.
class LocalizedColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Only the displayed text of the size and date columns is replaced. Other roles and columns, and
  // a source that is no QFileSystemModel, go through unchanged.
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
      return QIdentityProxyModel::data(index, role);
    // The index belongs to this proxy, and the file model understands only its own, so it is
    // mapped first.
    QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kDate) return QLocale().toString(info.lastModified(), QStringLiteral("yyyy-MM-dd HH:mm"));
    return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
  }
};

}  // namespace

QIcon PdfFileDialog::NameOnlyIcons::icon(const QFileInfo& info) const {
  if (info.isDir()) return QFileIconProvider::icon(Folder);
  QIcon themed = QIcon::fromTheme(type_by_name(info).iconName());
  return themed.isNull() ? QFileIconProvider::icon(File) : themed;
}

QString PdfFileDialog::NameOnlyIcons::type(const QFileInfo& info) const {
  if (info.isDir()) return QStringLiteral("文件夹");
  return type_by_name(info).comment();
}

PdfFileDialog::PdfFileDialog(QWidget* parent, const QString& proposed_name)
    : QFileDialog(parent, QStringLiteral("另存为PDF"), start_folder(), QStringLiteral("PDF (*.pdf)")) {
  setObjectName(QStringLiteral("pdf_file_dialog"));
  // The icon provider, the proxy model and the tree view sought in widen_columns belong to Qt's
  // own dialog; a native one would use none of them.
  setOption(QFileDialog::DontUseNativeDialog);
  setIconProvider(&icons_);
  setProxyModel(new LocalizedColumns(this));
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  setDefaultSuffix(QStringLiteral("pdf"));
  setViewMode(QFileDialog::Detail);
  selectFile(proposed_name);
  resize(820, 480);
  widen_columns();
}

// The name takes the room left; the other columns are as wide as their texts.
void PdfFileDialog::widen_columns() {
  // "treeView" is the object name Qt gives the detail list inside its dialog. If it is not found,
  // the columns keep their default widths.
  auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  // Otherwise the date column, being last, would stretch as well and share the spare room with the
  // name.
  view->header()->setStretchLastSection(false);
  view->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
  for (int section : {kSize, kType, kDate})
    view->header()->setSectionResizeMode(section, QHeaderView::ResizeToContents);
}

QString PdfFileDialog::ask(QWidget* parent, const QString& proposed_name) {
  PdfFileDialog dialog(parent, proposed_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = dialog.selectedFiles().constFirst();
  // Reached only after an accepted choice, so cancelling leaves the remembered folder as it was.
  last_folder() = QFileInfo(path).absolutePath();
  return path;
}

}  // namespace render
