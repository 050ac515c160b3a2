/*
 * Base of the table dialogs: a tool bar over a QTableView that selects single rows, with one OK
 * button. ShowFor refreshes the model, runs the dialog modally and passes the table's change flags
 * to the project. On show, and after every data change or reset, the dialog is fitted to the whole
 * table within the screen and moved back onto it. WholeTableSize widens the columns to their
 * content and adds up the row heights. Subclasses add commands with AddToolButton and
 * AddRemoveButtons; remove and clear ask first, then refresh.
 */
#include "ui/dialogs/tabledialog.h"

#include "site/program/programtexts.h"
#include "ui/platform/encoding.h"
#include "ui/platform/toolicons.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

CTableDialog::CTableDialog(const std::string& xCaption, CTableModel* xModel, CChangeFlags& xTable,
                           CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : QDialog(xParent), m_Model(xModel), m_Table(xTable), m_Dialogs(xDialogs), m_ToolBar(new QToolBar(this)),
      m_View(new QTableView(this)) {
    setWindowTitle(FromCp1252(xCaption));
    // Reparented, so the model is deleted with the dialog.
    m_Model->setParent(this);
    m_View->setModel(m_Model);
    m_View->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_View->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts editing the current cell, so typing replaces its text.
    m_View->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_View->setSortingEnabled(false);
    m_View->horizontalHeader()->setSectionsMovable(false);
    m_View->horizontalHeader()->setStretchLastSection(true);
    m_View->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("&Ok", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_ToolBar);
    layout->addWidget(m_View, 1);
    layout->addWidget(buttons);
    buttons->setContentsMargins(6, 0, 6, 0);

    // Queued, so that what a dialog sets on the same change (the font rows' heights) is in place.
    connect(m_Model, &QAbstractItemModel::dataChanged, this, &CTableDialog::RefitShownTable,
            Qt::QueuedConnection);
    connect(m_Model, &QAbstractItemModel::modelReset, this, &CTableDialog::RefitShownTable,
            Qt::QueuedConnection);
}

void CTableDialog::showEvent(QShowEvent* xpEvent) {
    // Fitted before the base showEvent, so the dialog first appears at its fitted size.
    FitToTable(ScreenArea());
    // Placed for its size before the fit, the dialog may reach beyond the screen now.
    MoveOntoScreen();
    QDialog::showEvent(xpEvent);
}

QRect CTableDialog::ScreenArea() const {
    // Without a screen, the dialog's own frame is the area, so the fit cannot grow it.
    return screen() ? screen()->availableGeometry() : frameGeometry();
}

void CTableDialog::MoveOntoScreen() {
    const QRect area = ScreenArea();
    QRect frame = frameGeometry();
    // Right and bottom are clamped before left and top, so a frame wider than the area ends at its
    // left edge. Example: area 0–999, frame 800–1299 moves to 500–999.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    if (frame.topLeft() == frameGeometry().topLeft()) return;
    // Placed by the dialog, not by the user: it is centred again when shown again.
    const bool placedByUser = testAttribute(Qt::WA_Moved);
    move(frame.topLeft());
    setAttribute(Qt::WA_Moved, placedByUser);
}

void CTableDialog::FitToTable(const QRect& xArea) {
    layout()->activate();
    const QSize around = size() - m_View->size();             // tool bar, buttons, margins
    const QSize decoration = frameGeometry().size() - size(); // the window manager's frame
    // Never less than the current size, so a dialog already larger than the area is not shrunk.
    const QSize room = (xArea.size() - decoration).expandedTo(size());
    // Example: dialog 500x400, view 480x300, so around is 20x100; a 700x900 table gives 720x1000,
    // within room 1920x1010 on a 1920x1040 area with 0x30 decoration.
    resize((around + WholeTableSize()).expandedTo(size()).boundedTo(room));
}

void CTableDialog::RefitShownTable() {
    if (!isVisible()) return;
    const QRect area = ScreenArea();
    // The area's top becomes the dialog's current top, so a refit can grow only down to the
    // screen's bottom.
    FitToTable(QRect(QPoint(area.left(), frameGeometry().top()), area.bottomRight()));
    MoveOntoScreen();
    // The rows' room changed under the row the change made current.
    m_View->scrollTo(m_View->currentIndex());
}

QSize CTableDialog::WholeTableSize() {
    QHeaderView* header = m_View->horizontalHeader();
    const QAbstractItemView& cells = *m_View; // where the cells' size hint is public
    // -1 matches no column when the last section does not stretch.
    const int stretched = header->stretchLastSection() ? m_Model->columnCount() - 1 : -1;
    int width = m_View->verticalHeader()->sizeHint().width();
    for (int column = 0; column < m_Model->columnCount(); ++column) {
        // The stretched column fills what the others leave: counting that would widen the
        // dialog on every fit.
        const int kept = column == stretched ? 0 : m_View->columnWidth(column);
        // Each column is never narrower than its current width, its cells' hint or its header's
        // hint.
        const int fitted = std::max({kept, cells.sizeHintForColumn(column), header->sectionSizeHint(column)});
        m_View->setColumnWidth(column, fitted);
        width += fitted;
    }
    int height = header->sizeHint().height();
    for (int row = 0; row < m_Model->rowCount(); ++row)
        height += m_View->rowHeight(row);
    // Room for a vertical scroll bar, so that a long table never scrolls sideways as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_View);
    // The view's frame is counted on both sides.
    return QSize(width + bar, height) + QSize(2, 2) * m_View->frameWidth();
}

bool CTableDialog::ShowFor(CProjectState& xProject) {
    Refresh();
    exec();
    // Read before the flags are handed to the project.
    const bool changed = m_Table.m_Changed;
    xProject.ApplyDialogFlags(m_Table);
    return changed;
}

void CTableDialog::AddToolButton(const char* xIcon, ECaption xHint, std::function<void()> xClick) {
    QAction* action = m_ToolBar->addAction(ToolIcon(xIcon), FromCp1252(ProgramText(xHint)));
    action->setToolTip(action->text());
    connect(action, &QAction::triggered, this, std::move(xClick));
}

int CTableDialog::CurrentRow() const {
    const QModelIndex current = m_View->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CTableDialog::AddRemoveButtons(std::function<void(std::size_t)> xRemoveRow,
                                    std::function<void()> xClearRows) {
    m_RemoveRow = std::move(xRemoveRow);
    m_ClearRows = std::move(xClearRows);
    AddToolButton("list-remove", capRemoveRow, [this] { RemoveCurrentRow(); });
    AddToolButton("edit-delete", capClearTable, [this] { ClearTable(); });
}

void CTableDialog::RemoveCurrentRow() {
    const int row = CurrentRow();
    if (row < 0) return;
    // The row is captured by reference; AskAndRun refreshes after the removal.
    AskAndRun(txtRemoveRow, [&] { m_RemoveRow(static_cast<std::size_t>(row)); });
    // The same index then selects the following row, or the new last one: removing row 4 of 5
    // selects row 3. On No, the row stays current.
    SelectRow(std::min(row, m_Model->rowCount() - 1));
}

void CTableDialog::ClearTable() {
    AskAndRun(txtClearTable, m_ClearRows);
}

void CTableDialog::AskAndRun(EProgramText xQuestion, const std::function<void()>& xCommand) {
    // On No, nothing runs and the grid is not refreshed.
    if (!m_Dialogs.AskYesNo(ProgramText(xQuestion), kProductName, EDefaultButton::Yes)) return;
    xCommand();
    Refresh();
}

void CTableDialog::Refresh() {
    m_Model->Refresh();
}

void CTableDialog::SelectRow(int xRow) {
    // Rows out of range are ignored, such as the -1 that an empty table gives after a removal.
    if (xRow >= 0 && xRow < m_Model->rowCount()) m_View->setCurrentIndex(m_Model->index(xRow, 0));
}
