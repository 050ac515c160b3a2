#pragma once
/// The font dialog: the ten font styles in a grid, fonts chosen with a font chooser that
/// also chooses the colour.

#include "site/model/fonttable.h"
#include "ui/dialogs/tabledialog.h"

/// Edits a project's font styles. However it closes, the paragraph row's font becomes the
/// default font.
class CFontDialog : public CTableDialog {
public:
    CFontDialog(CFontTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);

    /// The tool button's command: chooses the current row's font.
    void ChooseFont();

protected:
    void done(int xResult) override;

private:
    /// Shows the table anew with each row as high as its font needs (CFontRow::RowHeight), or as its
    /// sample and example need where they need more.
    void RefreshRows();

    CFontTable& m_Fonts;
};
