/*
 * Presents a CFolderTable as a three-column grid in which every cell is edited in place. Each
 * column maps through kFields to one string member of CFolderRow, so reading and writing go
 * through the same table. An edit is checked first, and then the whole row is handed back to the
 * table, which may still refuse it.
 */
#include "ui/dialogs/foldertablemodel.h"

#include "site/program/programtexts.h"
#include "ui/platform/captions.h"
#include "ui/platform/encoding.h"
#include "workspace/builders/namerule.h"

namespace {

/// The field of a column: name, local folder, web folder.
std::string CFolderRow::*const kFields[] = {&CFolderRow::Name, &CFolderRow::LocalFolder,
                                            &CFolderRow::WebFolder};

} // namespace

CFolderTableModel::CFolderTableModel(CFolderTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent)
    : CTableModel({ProgramText(capName), ProgramText(capLocalFolder), ProgramText(capWebFolder)}, xDialogs,
                  xParent),
      m_Table(xTable) {}

int CFolderTableModel::rowCount(const QModelIndex& xParent) const {
    return xParent.isValid() ? 0 : static_cast<int>(m_Table.Count());
}

QVariant CFolderTableModel::data(const QModelIndex& xIndex, int xRole) const {
    if (xRole != Qt::DisplayRole && xRole != Qt::EditRole) return {};
    return FromCp1252(m_Table.Row(static_cast<std::size_t>(xIndex.row())).*kFields[xIndex.column()]);
}

Qt::ItemFlags CFolderTableModel::flags(const QModelIndex& xIndex) const {
    return CTableModel::flags(xIndex) | Qt::ItemIsEditable;
}

bool CFolderTableModel::setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) {
    if (xRole != Qt::EditRole) return false;
    const auto row = static_cast<std::size_t>(xIndex.row());
    const std::optional<std::string> text = EditedText(xValue);
    if (!text) return false;
    // The row is copied and only one field is replaced, so SetFolder gets all three values with
    // the edit applied.
    CFolderRow edited = m_Table.Row(row);
    edited.*kFields[xIndex.column()] = *text;
    // Column 0 is the name and is checked by its own rule; the two folders are checked as plain
    // values.
    if (xIndex.column() == 0 ? !CheckName(*text, m_Dialogs) : !CheckValue(*text, m_Dialogs)) return false;
    if (!m_Table.SetFolder(row, edited.Name, edited.LocalFolder, edited.WebFolder)) return false;
    emit dataChanged(xIndex, xIndex);
    return true;
}
