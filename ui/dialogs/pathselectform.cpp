#include "ui/dialogs/pathselectform.h"

#include "support/res/qlmark.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"
#include "ui/platform/restargets.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

TPathSelect_Form::TPathSelect_Form(QWidget* xpParent, CWindowDialogsAbs& xDialogs)
    : QDialog(xpParent), m_Dialogs(xDialogs), m_pModel(new QFileSystemModel(this)),
      pnl_Top(new QWidget(this)), l_Select(new QLabel("Please select a folder", pnl_Top)),
      btn_CreateNewDir(new QPushButton(this)), dlb_Directory(new QTreeView(this)),
      pm_Directory(new QMenu(this)), pmi_CreateDir(pm_Directory->addAction("")),
      btn_Ok(new QPushButton("&Ok", this)), btn_Cancel(new QPushButton(this)),
      m_ResComponents(GetResTexts<ROrovidivi>()) {
    QFont font("Arial");
    font.setPixelSize(15);
    l_Select->setFont(font);
    auto* top = new QHBoxLayout(pnl_Top);
    top->addWidget(l_Select);

    m_pModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_pModel->setRootPath(QDir::rootPath());
    dlb_Directory->setModel(m_pModel);
    for (int column = 1; column < m_pModel->columnCount(); ++column)
        dlb_Directory->hideColumn(column);
    dlb_Directory->header()->hide();
    // A long name widens the column and the list scrolls sideways, rather than cutting it.
    dlb_Directory->header()->setStretchLastSection(false);
    dlb_Directory->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The folders arrive in the background, in batches, are sorted after they arrive, and come
    // and go while the dialog is open; each step may move the current one out of sight, so the
    // list follows it until the user acts.
    connect(m_pModel, &QFileSystemModel::rowsInserted, this, &TPathSelect_Form::FollowCurrent);
    connect(m_pModel, &QFileSystemModel::rowsRemoved, this, &TPathSelect_Form::FollowCurrent);
    connect(m_pModel, &QFileSystemModel::layoutChanged, this, &TPathSelect_Form::FollowCurrent);
    // The column is sized to the names in sight only after the list has scrolled, and the sideways
    // range follows later still: a range cut short meanwhile has moved the current name aside.
    connect(dlb_Directory->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &TPathSelect_Form::FollowCurrent);
    for (QObject* part : std::initializer_list<QObject*>{dlb_Directory, dlb_Directory->viewport(),
                                                         dlb_Directory->verticalScrollBar(),
                                                         dlb_Directory->horizontalScrollBar()})
        part->installEventFilter(this);
    dlb_Directory->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dlb_Directory, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& xAt) { pm_Directory->popup(dlb_Directory->viewport()->mapToGlobal(xAt)); });
    connect(btn_CreateNewDir, &QPushButton::clicked, this, &TPathSelect_Form::pmi_CreateDirClick);
    connect(pmi_CreateDir, &QAction::triggered, this, &TPathSelect_Form::pmi_CreateDirClick);
    connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    btn_Ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_Ok);
    buttons->addWidget(btn_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnl_Top);
    layout->addWidget(btn_CreateNewDir, 0, Qt::AlignRight);
    layout->addWidget(dlb_Directory, 1);
    layout->addLayout(buttons);
    resize(420, 520);

    m_ResComponents.Insert(PanelTarget(pnl_Top), capSelectFolder);
    m_ResComponents.Insert(ButtonTarget(btn_CreateNewDir), capNewFolder);
    m_ResComponents.Insert(MenuItemTarget(pmi_CreateDir), capNewFolder);
    m_ResComponents.Insert(ButtonTarget(btn_Cancel), capCancel);
    m_ResComponents.ApplyLanguage();
    setWindowTitle(m_ResComponents.Text(capFolderSelection));
    SetFolder(QString());
}

void TPathSelect_Form::SetFolder(const QString& xFolder) {
    QString folder = QDir(xFolder.isEmpty() ? QDir::currentPath() : xFolder).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).path();
    dlb_Directory->collapseAll(); // only the way to the new folder stays open
    dlb_Directory->setCurrentIndex(m_pModel->index(folder));
    m_FollowCurrent = true;
    ShowCurrent();
}

void TPathSelect_Form::FollowCurrent() {
    if (m_FollowCurrent) ShowCurrent();
}

bool TPathSelect_Form::eventFilter(QObject* xpWatched, QEvent* xpEvent) {
    const QEvent::Type type = xpEvent->type();
    if (type == QEvent::Wheel || type == QEvent::MouseButtonPress || type == QEvent::KeyPress)
        m_FollowCurrent = false;
    return QDialog::eventFilter(xpWatched, xpEvent);
}

void TPathSelect_Form::ShowCurrent() {
    const QModelIndex current = dlb_Directory->currentIndex();
    for (QModelIndex parent = current.parent(); parent.isValid(); parent = parent.parent())
        dlb_Directory->expand(parent);
    dlb_Directory->scrollTo(current, QAbstractItemView::PositionAtCenter);
    // Sideways the view centres the whole column, which a longer name nearby widens until the
    // current one is cut off; its own icon and name decide instead: as far left as shows the end
    // of the name, never past its start.
    QScrollBar* sideways = dlb_Directory->horizontalScrollBar();
    const int left = dlb_Directory->visualRect(current).left() + sideways->value();
    const int right = left + dlb_Directory->sizeHintForIndex(current).width();
    sideways->setValue(std::min(left, std::max(0, right - dlb_Directory->viewport()->width())));
}

void TPathSelect_Form::showEvent(QShowEvent* xpEvent) {
    QDialog::showEvent(xpEvent);
    ShowCurrent();
}

QString TPathSelect_Form::Folder() const {
    return m_pModel->filePath(dlb_Directory->currentIndex());
}

void TPathSelect_Form::pmi_CreateDirClick() {
    const QString current = Folder();
    const std::optional<std::string> name =
        m_Dialogs.AskText(m_ResComponents.String(capNewFolderTitle),
                          m_ResComponents.String(capCreateBelow) + ToCp1252(current).value_or(""), "");
    if (!name || name->empty()) return;
    const QString path = QDir(current).filePath(FromCp1252(*name));
    if (!QFileInfo(path).isDir() && !QDir(current).mkdir(FromCp1252(*name))) {
        m_Dialogs.ShowMessage("Cannot create: " + ToCp1252(path).value_or(*name), "Error");
        return;
    }
    SetFolder(path);
}
