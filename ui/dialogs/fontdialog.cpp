/*
 * Wraps a CFontTable in a table dialog with a font-chooser tool button and HTML-drawn sample and
 * example columns. ChooseFont loads the current row into a CFont, runs the chooser and writes the
 * result back, colour included. Every model reset measures the row heights again. Closing by any
 * path passes through done, which makes the table take its default font before the base class
 * closes.
 */
#include "ui/dialogs/fontdialog.h"

#include "site/program/programtexts.h"
#include "ui/dialogs/fonttablemodel.h"
#include "ui/dialogs/htmldelegate.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

CFontDialog::CFontDialog(CFontTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent)
    : CTableDialog(ProgramText(capFonts), new CFontTableModel(xTable, xDialogs), xTable, xDialogs, xParent),
      m_Fonts(xTable) {
    resize(547, 335);
    AddToolButton("preferences-desktop-font", capFontPicker, [this] { ChooseFont(); });
    QFont courier("Courier New");
    courier.setStyleHint(QFont::Monospace);
    View()->setFont(courier);
    // One delegate, owned by the dialog, serves both HTML columns.
    auto* html = new CHtmlDelegate(this);
    View()->setItemDelegateForColumn(CFontTableModel::colSample, html);
    View()->setItemDelegateForColumn(CFontTableModel::colExample, html);
    // Nine columns: each as wide as its header or its cells, no wider.
    View()->horizontalHeader()->setDefaultSectionSize(32);
    connect(m_Model, &QAbstractItemModel::modelReset, this, &CFontDialog::RefreshRows);
}

void CFontDialog::ChooseFont() {
    const int row = CurrentRow();
    if (row < 0) {
        // The caption is the one this message has always had.
        m_Dialogs.ShowMessage(ProgramText(txtSelectRow), "RU_VezIzed");
        return;
    }
    // The chooser works on one CFont, so the row's separate fields are gathered into it first.
    const CFontRow& current = m_Fonts.Row(static_cast<std::size_t>(row));
    CFont font;
    SetFontFrom(font, current.FontName, current.Size, current.Bold, current.Italic, current.Underline,
                current.Color);
    if (!m_Dialogs.ChooseFont(font)) return;
    m_Fonts.SetFontRow(static_cast<std::size_t>(row), font.Name, font.Size, font.Bold, font.Italic,
                       font.Underline, Color2HTML(font.Color));
    // The row is selected again after the refresh, so the current row stays on the font just
    // chosen.
    Refresh();
    SelectRow(row);
}

void CFontDialog::done(int xResult) {
    m_Fonts.TakeDefaultFont();
    CTableDialog::done(xResult);
}

void CFontDialog::RefreshRows() {
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        // Higher than its font asks where a sample needs it: h1's sample has three lines.
        int height = m_Fonts.Row(static_cast<std::size_t>(row)).RowHeight();
        for (const int column : {CFontTableModel::colSample, CFontTableModel::colExample})
            height = std::max(height, View()->sizeHintForIndex(m_Model->index(row, column)).height());
        View()->setRowHeight(row, height);
    }
}
