/*
 * Shows a CFontTable in nine columns. The bold, italic and underline columns are check boxes, the
 * name is edited as text, and the other columns are read only. StyleOf maps a column to its bool
 * member of CFontRow, so data, flags and setData treat the three style columns alike. Each
 * accepted edit writes the name and styles back through EditRow and signals every changed cell up
 * to the example.
 */
#include "ui/dialogs/fonttablemodel.h"

#include "site/program/programtexts.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"
#include "workspace/builders/namerule.h"

namespace {

/// The style of a check-box column.
bool CFontRow::*StyleOf(int xColumn) {
    switch (xColumn) {
    case CFontTableModel::colBold:
        return &CFontRow::Bold;
    case CFontTableModel::colItalic:
        return &CFontRow::Italic;
    case CFontTableModel::colUnderline:
        return &CFontRow::Underline;
    default:
        // Null marks a column that is not a style, and callers test it as false.
        return nullptr;
    }
}

} // namespace

CFontTableModel::CFontTableModel(CFontTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent)
    : CTableModel({"Tag", "Text", "Name", ProgramText(capSize), ProgramText(capBold), ProgramText(capItalic),
                   ProgramText(capUnderscore), ProgramText(capColorValue), ProgramText(capExample)},
                  xDialogs, xParent),
      m_Table(xTable) {}

int CFontTableModel::rowCount(const QModelIndex& xParent) const {
    return xParent.isValid() ? 0 : static_cast<int>(m_Table.Count());
}

QVariant CFontTableModel::data(const QModelIndex& xIndex, int xRole) const {
    const CFontRow& row = m_Table.Row(static_cast<std::size_t>(xIndex.row()));
    if (bool CFontRow::*style = StyleOf(xIndex.column())) {
        // Style cells give only their check state and no text.
        if (xRole != Qt::CheckStateRole) return {};
        return row.*style ? Qt::Checked : Qt::Unchecked;
    }
    if (xRole != Qt::DisplayRole && xRole != Qt::EditRole) return {};
    switch (xIndex.column()) {
    case colTag:
        return FromCp1252(row.Tag);
    case colSample:
        return FromCp1252(row.Sample);
    case colName:
        return FromCp1252(row.FontName);
    case colSize:
        return row.Size;
    case colColor:
        return FromCp1252(row.Color);
    // This covers colExample and any column not listed above.
    default:
        return FromCp1252(row.Example);
    }
}

Qt::ItemFlags CFontTableModel::flags(const QModelIndex& xIndex) const {
    if (StyleOf(xIndex.column())) return CTableModel::flags(xIndex) | Qt::ItemIsUserCheckable;
    // Of the text columns, only the name is editable.
    return CTableModel::flags(xIndex) | (xIndex.column() == colName ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool CFontTableModel::setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) {
    const auto index = static_cast<std::size_t>(xIndex.row());
    CFontRow row = m_Table.Row(index);
    if (bool CFontRow::*style = StyleOf(xIndex.column()); style && xRole == Qt::CheckStateRole) {
        row.*style = xValue.value<Qt::CheckState>() == Qt::Checked;
    } else if (xIndex.column() == colName && xRole == Qt::EditRole) {
        const std::optional<std::string> name = EditedText(xValue);
        if (!name || !CheckValue(*name, m_Dialogs)) return false;
        row.FontName = *name;
    } else {
        return false;
    }
    // EditRow gets only the name and the styles, not size or colour. The signalled range runs from
    // the edited column to colExample, the last one: editing Bold signals columns 4 to 8.
    m_Table.EditRow(index, row.FontName, row.Bold, row.Italic, row.Underline);
    // The row's example follows the edit.
    emit dataChanged(xIndex, xIndex.siblingAtColumn(colExample));
    return true;
}
