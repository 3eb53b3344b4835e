/*
 * Three folder pickers: a drive combo box, a folder list and a file list. The folder list shows
 * the chain from the root down to the current folder, then that folder's subfolders. A dialog
 * connects pathChanged to FileList::setPath so the files follow the folder. A double click on any
 * folder item moves the folder list to that folder.
 */
#include "widgets/folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace kz::widgets {

namespace {
// Each folder item keeps its full path under this role, because its shown text is indented and may
// be a bare name.
constexpr int PathRole = Qt::UserRole;
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    for (const QFileInfo& root : QDir::drives())
        addItem(root.absoluteFilePath());
    // activated is emitted only for the user's choice, so setDrive never reports a drive change.
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(drive()); });
}

void DriveList::setDrive(const QString& drive)
{
    const QSignalBlocker block(this);
    int row = findText(drive);
    // A drive missing from the list, such as one returned by driveOf, is appended so that it can
    // be selected.
    if (row < 0) {
        addItem(drive);
        row = count() - 1;
    }
    setCurrentIndex(row);
}

QString DriveList::driveOf(const QString& path)
{
    QDir dir(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // Climbs until cdUp fails, which leaves the root: /home/a/b gives /.
    while (dir.cdUp()) {
    }
    return dir.absolutePath();
}

DirList::DirList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { setPath(item->data(PathRole).toString()); });
}

bool DirList::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QDir dir(clean);
    // On failure both the list and path() keep their previous values.
    if (!QFileInfo(clean).isDir() || !dir.isReadable())
        return false;
    path_ = clean;
    clear();
    QStringList chain;
    // chain runs root first: /a/b gives /, /a, /a/b.
    for (QDir up(clean);;) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    qsizetype depth = 0;
    for (const QString& folder : chain) {
        // The root is shown whole because its fileName() is empty.
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, folder);
        ++depth;
    }
    setCurrentRow(count() - 1);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Subfolders sit one step deeper than the current folder, with two spaces per level.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(PathRole, sub.absoluteFilePath());
    }
    emit pathChanged(path_);
    return true;
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::setPath(const QString& path)
{
    clear();
    addItems(QDir(path).entryList(QDir::Files, QDir::Name));
}

}  // namespace kz::widgets
