/*
 * Holds the column headers and the edit conversion that the grids' models share. Derived models
 * supply the rows and cells. Refresh resets the whole model so that every attached view asks for
 * its rows again.
 */
#include "ui/dialogs/tablemodel.h"

#include "ui/platform/encoding.h"

CTableModel::CTableModel(std::vector<std::string> xHeaders, CWindowDialogsAbs& xDialogs, QObject* xParent)
    : QAbstractTableModel(xParent), m_Dialogs(xDialogs), m_Headers(std::move(xHeaders)) {}

int CTableModel::columnCount(const QModelIndex& xParent) const {
    // A valid parent is a cell, and a table's cells have no children, so only the root has
    // columns.
    return xParent.isValid() ? 0 : static_cast<int>(m_Headers.size());
}

QVariant CTableModel::headerData(int xSection, Qt::Orientation xOrientation, int xRole) const {
    if (xOrientation != Qt::Horizontal) return QAbstractTableModel::headerData(xSection, xOrientation, xRole);
    if (xRole != Qt::DisplayRole) return {};
    return FromCp1252(m_Headers.at(static_cast<std::size_t>(xSection)));
}

void CTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

std::optional<std::string> CTableModel::EditedText(const QVariant& xValue) const {
    return ToCp1252OrRefuse(WithoutLineBreaks(xValue.toString()), m_Dialogs);
}
