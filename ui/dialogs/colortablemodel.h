#pragma once
/// The grid model of the colour table: explanation and constant edited in place, the
/// colour value, and the sample drawn as HTML on the row's sample colour.

#include "site/model/colortable.h"
#include "ui/dialogs/tablemodel.h"

/// Shows a CColorTable; an edited constant that the project file could not read back is
/// refused with one message.
class CColorTableModel : public CTableModel {
public:
    /// The columns, in order.
    enum EColumn { colExplanation, colConstant, colColor, colSample };

    CColorTableModel(CColorTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent = nullptr);

    int rowCount(const QModelIndex& xParent = {}) const override;
    QVariant data(const QModelIndex& xIndex, int xRole) const override;
    Qt::ItemFlags flags(const QModelIndex& xIndex) const override;
    bool setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) override;

private:
    CColorTable& m_Table;
};
