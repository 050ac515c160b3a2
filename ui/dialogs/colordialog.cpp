/*
 * Sets up the colour dialog on the generic table dialog, with a CColorTableModel over the same
 * colour table. Each change to m_Colors is followed by Refresh and SelectRow, so the grid shows
 * the new state and keeps the changed row selected.
 */
#include "ui/dialogs/colordialog.h"

#include "site/program/programtexts.h"
#include "ui/dialogs/colortablemodel.h"
#include "ui/dialogs/htmldelegate.h"

#include <QHeaderView>
#include <QTableView>

CColorDialog::CColorDialog(CColorTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CTableDialog(ProgramText(capColors), new CColorTableModel(xTable, xDialogs), xTable, xDialogs, xParent),
      m_Colors(xTable) {
    resize(511, 335);
    AddToolButton("applications-graphics", capColorPicker, [this] { PickColor(); });
    AddToolButton("list-add", capAddRow, [this] { AddColor(); });
    AddRemoveButtons(xTable);
    View()->verticalHeader()->setDefaultSectionSize(16);
    // The sample cell is drawn by an HTML delegate, so the sample text appears formatted.
    View()->setItemDelegateForColumn(CColorTableModel::colSample, new CHtmlDelegate(this, EGridFont::Cells));
    View()->setColumnWidth(CColorTableModel::colExplanation, 150);
    // A click on a colour cell opens the chooser for that row at once, without needing the tool
    // button.
    connect(View(), &QTableView::clicked, this, [this](const QModelIndex& xIndex) {
        if (xIndex.column() == CColorTableModel::colColor) PickColorOf(xIndex.row());
    });
}

void CColorDialog::PickColor() {
    const int row = CurrentRow();
    if (row < 0)
        m_Dialogs.ShowMessage(ProgramText(txtSelectRow), kProductName);
    else
        PickColorOf(row);
}

void CColorDialog::PickColorOf(int xRow) {
    const std::optional<TColor> color = m_Dialogs.ChooseColor();
    if (!color) return;
    m_Colors.PickColor(static_cast<std::size_t>(xRow), *color);
    Refresh();
    SelectRow(xRow);
}

void CColorDialog::AddColor() {
    m_Colors.AddColor("new constant", "constant", "white");
    Refresh();
    // The new row is the last one: with 5 rows before the add, this selects row 5.
    SelectRow(static_cast<int>(m_Colors.Count()) - 1);
}
