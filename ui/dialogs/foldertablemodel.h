#pragma once
/// The grid model of the folder table: name, local folder and web folder, all edited in place.

#include "site/model/foldertable.h"
#include "ui/dialogs/tablemodel.h"

/// Shows a CFolderTable; an edited name that the project file could not read back is
/// refused with one message.
class CFolderTableModel : public CTableModel {
public:
    CFolderTableModel(CFolderTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent = nullptr);

    int rowCount(const QModelIndex& xParent = {}) const override;
    QVariant data(const QModelIndex& xIndex, int xRole) const override;
    Qt::ItemFlags flags(const QModelIndex& xIndex) const override;
    bool setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) override;

private:
    CFolderTable& m_Table;
};
