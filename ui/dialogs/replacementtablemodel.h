#pragma once
/// The grid model of the replacement table: search text and replacement, both edited in place.

#include "site/model/replacementtable.h"
#include "ui/dialogs/tablemodel.h"

/// Shows a CReplacementTable; an edited search text that the project file cannot carry is
/// refused with a message, and the cell keeps its text.
class CReplacementTableModel : public CTableModel {
public:
    CReplacementTableModel(CReplacementTable& xTable, CWindowDialogsAbs& xDialogs,
                           QObject* xParent = nullptr);

    int rowCount(const QModelIndex& xParent = {}) const override;
    QVariant data(const QModelIndex& xIndex, int xRole) const override;
    Qt::ItemFlags flags(const QModelIndex& xIndex) const override;
    bool setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) override;

private:
    CReplacementTable& m_Table;
};
