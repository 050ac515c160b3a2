#pragma once
/// What the grids of the table dialogs share: a model over one of the site's tables, whose
/// rows stay in the table; the model only shows them and passes edits on.

#include "ui/platform/windowdialogs.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

/// A grid's model: column headers from texts, and the refresh after a table command.
class CTableModel : public QAbstractTableModel {
public:
    /// A model whose column headers are xHeaders (Windows-1252 texts) and whose refusals of
    /// edits are said through xDialogs.
    CTableModel(std::vector<std::string> xHeaders, CWindowDialogsAbs& xDialogs, QObject* xParent);

    int columnCount(const QModelIndex& xParent = {}) const override;
    QVariant headerData(int xSection, Qt::Orientation xOrientation, int xRole) const override;
    /// Shows the table anew after a command changed its rows.
    void Refresh();

protected:
    /// The Windows-1252 text of an edited cell, line breaks left out (a cell holds one
    /// line); nothing, after saying so, when it holds a character Windows-1252 cannot hold.
    std::optional<std::string> EditedText(const QVariant& xValue) const;

    CWindowDialogsAbs& m_Dialogs;

private:
    std::vector<std::string> m_Headers;
};
