#pragma once
/// The colour dialog: the colour constants in a grid, colours picked with the colour chooser.

#include "site/model/colortable.h"
#include "ui/dialogs/tabledialog.h"

/// Edits a project's colour table.
class CColorDialog : public CTableDialog {
public:
    CColorDialog(CColorTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);

    /// The tool buttons' commands; picking works on the current row.
    void PickColor();
    void AddColor();

private:
    /// Picks the colour of a row; afterwards the first column is the current one.
    void PickColorOf(int xRow);

    CColorTable& m_Colors;
};
