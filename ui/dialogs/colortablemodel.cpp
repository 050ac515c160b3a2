/*
 * Presents the colour table to Qt's views as a flat grid of four columns and writes edits of the
 * two name columns back through SetNames. Rows are read from m_Table on every call, so the model
 * keeps no copy of the data.
 */
#include "ui/dialogs/colortablemodel.h"

#include "site/program/programtexts.h"
#include "ui/platform/captions.h"
#include "ui/platform/colors.h"
#include "ui/platform/encoding.h"
#include "workspace/builders/namerule.h"
#include "workspace/builders/textcontrast.h"

CColorTableModel::CColorTableModel(CColorTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent)
    : CTableModel({ProgramText(capExplanation), ProgramText(capConstant), ProgramText(capColorValue), ""},
                  xDialogs, xParent),
      m_Table(xTable) {}

int CColorTableModel::rowCount(const QModelIndex& xParent) const {
    // A valid parent would be a cell, and a flat table has no children there, so only the root
    // reports the rows.
    return xParent.isValid() ? 0 : static_cast<int>(m_Table.Count());
}

QVariant CColorTableModel::data(const QModelIndex& xIndex, int xRole) const {
    const CColorRow& row = m_Table.Row(static_cast<std::size_t>(xIndex.row()));
    // In the sample cell, the background is the row's sample colour and the text uses
    // ContrastingTextColor of it, so the sample stays legible.
    if (xRole == Qt::BackgroundRole && xIndex.column() == colSample) return ToQColor(row.SampleColor);
    if (xRole == Qt::ForegroundRole && xIndex.column() == colSample)
        return ToQColor(ContrastingTextColor(row.SampleColor));
    if (xRole != Qt::DisplayRole && xRole != Qt::EditRole) return {};
    switch (xIndex.column()) {
    case colExplanation:
        return FromCp1252(row.Explanation);
    case colConstant:
        return FromCp1252(row.Constant);
    case colColor:
        return FromCp1252(row.Color);
    default:
        return FromCp1252(row.SampleText);
    }
}

Qt::ItemFlags CColorTableModel::flags(const QModelIndex& xIndex) const {
    const bool editable = xIndex.column() == colExplanation || xIndex.column() == colConstant;
    return CTableModel::flags(xIndex) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool CColorTableModel::setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) {
    if (xRole != Qt::EditRole) return false;
    const auto row = static_cast<std::size_t>(xIndex.row());
    const std::optional<std::string> text = EditedText(xValue);
    if (!text) return false;
    // Both names are copied and only the edited one is replaced, because SetNames stores the pair
    // together. The checks run before SetNames, so a refused edit returns false and leaves the row
    // unchanged.
    std::string explanation = m_Table.Row(row).Explanation;
    std::string constant = m_Table.Row(row).Constant;
    (xIndex.column() == colConstant ? constant : explanation) = *text;
    if (xIndex.column() == colConstant ? !CheckName(*text, m_Dialogs) : !CheckValue(*text, m_Dialogs))
        return false;
    if (!m_Table.SetNames(row, explanation, constant)) return false;
    emit dataChanged(xIndex, xIndex);
    return true;
}
