/*
 * A modal folder picker built from the drive, folder and file lists. When the window loads it
 * shows the current folder and its drive. Picking a drive moves the folder list there, and each
 * folder change refills the file list. RunDirBox returns the folder shown, or an empty string once
 * Cancel has marked itself by disabling itself.
 */
#include "shell/frm_dir_box.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widgets/forms.h"

namespace kz {

frmDirBox::frmDirBox() : KzForm(QStringLiteral("frmDirBox"))
{
    // The title means "Select a directory".
    setWindowTitle(QStringLiteral("ディレクトリの選択"));
    drvDir = new widgets::DriveList(this);
    drvDir->setObjectName(QStringLiteral("drvDir"));
    dirDir = new widgets::DirList(this);
    dirDir->setObjectName(QStringLiteral("dirDir"));
    fleDir = new widgets::FileList(this);
    fleDir->setObjectName(QStringLiteral("fleDir"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* left = new QVBoxLayout;
    left->addWidget(dirDir, 1);
    left->addWidget(drvDir);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(fleDir, 1);
    layout->addLayout(buttons);

    connect(drvDir, &widgets::DriveList::driveChanged, this, &frmDirBox::driveChanged);
    // The file list follows every folder the folder list moves to.
    connect(dirDir, &widgets::DirList::pathChanged, fleDir, &widgets::FileList::setPath);
    // OK only hides, so Cancel stays enabled and RunDirBox returns the folder.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        cmdCancel->setEnabled(false);
        hide();
    });
    setCancelButton(cmdCancel);
}

void frmDirBox::formLoad()
{
    // The folder comes first, and the drive is then taken from where it actually landed.
    dirDir->setPath(QDir::currentPath());
    drvDir->setDrive(widgets::DriveList::driveOf(dirDir->path()));
}

void frmDirBox::driveChanged(const QString& drive)
{
    // An unreadable drive: back to the drive of the folder shown.
    if (!dirDir->setPath(drive))
        drvDir->setDrive(widgets::DriveList::driveOf(dirDir->path()));
}

QString RunDirBox()
{
    auto& box = widgets::Forms::instance<frmDirBox>();
    box.showModal();
    // Cancel is disabled only by its own click, so an enabled Cancel means the folder shown is the
    // answer.
    QString folder = box.cmdCancel->isEnabled() ? box.dirDir->path() : QString();
    widgets::Forms::unload(box);
    return folder;
}

}  // namespace kz
