/*
 * Adapts CReplacementTable to CTableModel's two-column grid: column 0 is the search text, column 1
 * the replacement, both shown converted from Cp1252. setData rebuilds the whole row from a copy
 * and writes it back with SetReplacementRow. A check or write that fails therefore leaves the
 * stored row as it was.
 */
#include "ui/dialogs/replacementtablemodel.h"

#include "site/program/programtexts.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"
#include "workspace/builders/namerule.h"

CReplacementTableModel::CReplacementTableModel(CReplacementTable& xTable, CWindowDialogsAbs& xDialogs,
                                               QObject* xParent)
    : CTableModel({ProgramText(capSearchFor), ProgramText(capReplaceBy)}, xDialogs, xParent),
      m_Table(xTable) {}

int CReplacementTableModel::rowCount(const QModelIndex& xParent) const {
    // A flat table has no children: any valid parent has zero rows.
    return xParent.isValid() ? 0 : static_cast<int>(m_Table.Count());
}

QVariant CReplacementTableModel::data(const QModelIndex& xIndex, int xRole) const {
    if (xRole != Qt::DisplayRole && xRole != Qt::EditRole) return {};
    // Both columns read the same row; the column only picks the field.
    const CReplacementRow& row = m_Table.Row(static_cast<std::size_t>(xIndex.row()));
    return FromCp1252(xIndex.column() == 0 ? row.Search : row.Replacement);
}

Qt::ItemFlags CReplacementTableModel::flags(const QModelIndex& xIndex) const {
    return CTableModel::flags(xIndex) | Qt::ItemIsEditable;
}

bool CReplacementTableModel::setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) {
    if (xRole != Qt::EditRole) return false;
    const auto index = static_cast<std::size_t>(xIndex.row());
    const std::optional<std::string> text = EditedText(xValue);
    if (!text) return false;
    // A copy, so the check below and a refused write change nothing in the table.
    CReplacementRow row = m_Table.Row(index);
    (xIndex.column() == 0 ? row.Search : row.Replacement) = *text;
    // Only the search text is stored raw; the replacement is stored with escapes.
    if (xIndex.column() == 0 && !CheckValue(*text, m_Dialogs)) return false;
    // On false the view keeps the cell's previous text, and no dataChanged is sent.
    if (!m_Table.SetReplacementRow(index, row.Search, row.Replacement)) return false;
    emit dataChanged(xIndex, xIndex);
    return true;
}
