#pragma once
/// The grid model of the font styles: tag, sample, name (edited in place), size, the three
/// styles as check boxes, colour and the example drawn as HTML.

#include "site/model/fonttable.h"
#include "ui/dialogs/tablemodel.h"

/// Shows a CFontTable. Edits of the name and the styles show in the row's example at once.
class CFontTableModel : public CTableModel {
public:
    /// The columns, in order.
    enum EColumn {
        colTag,
        colSample,
        colName,
        colSize,
        colBold,
        colItalic,
        colUnderline,
        colColor,
        colExample
    };

    CFontTableModel(CFontTable& xTable, CWindowDialogsAbs& xDialogs, QObject* xParent = nullptr);

    int rowCount(const QModelIndex& xParent = {}) const override;
    QVariant data(const QModelIndex& xIndex, int xRole) const override;
    Qt::ItemFlags flags(const QModelIndex& xIndex) const override;
    bool setData(const QModelIndex& xIndex, const QVariant& xValue, int xRole) override;

private:
    CFontTable& m_Table;
};
