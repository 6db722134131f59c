/*
 * Builds the start window from the session's list of bill windows and opens the chosen one in the
 * chosen mode. The button and a double click on the list both end in open_selected(), which reads
 * the current list item and mode at that moment.
 */
#include "host/desktop/launcher.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "outside/app_globals.h"

namespace desktop {

Launcher::Launcher(DesktopSession& session) : session_(session) {
  setObjectName(QStringLiteral("launcher"));
  setWindowTitle(QStringLiteral("材料管理"));
  auto* layout = new QVBoxLayout(this);
  // User and database are read once, here; the labels do not follow a later change.
  layout->addWidget(new QLabel(QStringLiteral("用户：%1  %2")
                                   .arg(QString::fromStdString(outside::gs_userid.as_string()),
                                        QString::fromStdString(outside::sys_user.as_string()))));
  // A desk on another database than meant must show it before anything is entered there.
  auto* database = new QLabel(QStringLiteral("数据库：") + QString::fromStdString(session_.database()), this);
  database->setObjectName(QStringLiteral("database"));
  database->setWordWrap(true);
  layout->addWidget(database);
  windows_ = new QListWidget(this);
  windows_->setObjectName(QStringLiteral("windows"));
  for (const auto& w : session_.bill_windows()) {
    // Passing the list as parent also adds the item to it. The title is for the eye, and the name
    // kept as item data is what opens the window.
    auto* item = new QListWidgetItem(w.title, windows_);
    item->setData(Qt::UserRole, QString::fromStdString(w.name));
  }
  // The first window is preselected so that the default button has something to open.
  windows_->setCurrentRow(0);
  layout->addWidget(windows_);
  mode_ = new QComboBox(this);
  mode_->setObjectName(QStringLiteral("mode"));
  // The item data, not the visible text, becomes the window's parameter: the third entry passes
  // "sh".
  mode_->addItem(QStringLiteral("编辑"), QString());
  mode_->addItem(QStringLiteral("查看"), QStringLiteral("visit"));
  mode_->addItem(QStringLiteral("审核"), QStringLiteral("sh"));
  layout->addWidget(mode_);
  auto* open = new QPushButton(QStringLiteral("打开"), this);
  open->setObjectName(QStringLiteral("open"));
  open->setDefault(true);
  layout->addWidget(open);
  connect(open, &QPushButton::clicked, this, &Launcher::open_selected);
  connect(windows_, &QListWidget::itemDoubleClicked, this, &Launcher::open_selected);
}

void Launcher::open_selected() {
  QListWidgetItem* item = windows_->currentItem();
  // With an empty list there is no current item.
  if (!item) return;
  std::string name = item->data(Qt::UserRole).toString().toStdString();
  rt::Value mode(mode_->currentData().toString().toStdString());
  if (!session_.front().open(name, mode))
    QMessageBox::warning(this, windowTitle(), QStringLiteral("窗口 %1 无法打开。").arg(QString::fromStdString(name)));
}

}  // namespace desktop
