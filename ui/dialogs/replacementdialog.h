#pragma once
/// The replacement dialog: the replacement table in a grid edited in place, and the input
/// dialogs that build substitution, link, image and formatting rows.

#include "site/model/replacementtable.h"
#include "ui/dialogs/inputdialogs.h"
#include "ui/dialogs/tabledialog.h"

/// Edits a project's replacement table.
class CReplacementDialog : public CTableDialog {
public:
    CReplacementDialog(CReplacementTable& xTable, CWindowDialogsAbs& xDialogs, QWidget* xParent = nullptr);

    /// The preset of the search expression of new rows: the page text's selection, or
    /// nothing when it spans lines.
    void SetSelection(const std::string& xSelection);
    /// Starts the formatting font from the project's default font and lets "Titles as links"
    /// work on its pages, then shows the dialog; true when the table changed.
    bool ShowFor(CProjectState& xProject) override;

    /// The tool buttons' commands.
    void AddSubstitution();
    void AddLink();
    void AddImage();
    void AddFormatting();
    void InsertTitleLinks();

    CSubstitutionDialog* Substitution() const { return m_Substitution; }
    CLinkDialog* Link() const { return m_Link; }
    CImageDialog* Image() const { return m_Image; }
    CFormattingDialog* Formatting() const { return m_Formatting; }

private:
    /// Shows an input dialog with the selection preset; on OK adds its row, a duplicate
    /// search text silently not.
    void AddFrom(CInputDialog& xInput);

    CReplacementTable& m_Replacements;
    CProjectState* m_Project = nullptr;
    std::string m_Selection;
    CSubstitutionDialog* m_Substitution;
    CLinkDialog* m_Link;
    CImageDialog* m_Image;
    CFormattingDialog* m_Formatting;
};
