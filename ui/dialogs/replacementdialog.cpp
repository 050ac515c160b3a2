/*
 * The replacement table's dialog builds on CTableDialog. The constructor adds one tool button per
 * input dialog, the remove and clear pair, and the title-link command. Each input button goes
 * through AddFrom, which hands the stored selection to the input dialog as its preset and appends
 * the confirmed row. ShowFor records the project, so InsertTitleLinks can reach its pages. After
 * every change the grid is refreshed from the table.
 */
#include "ui/dialogs/replacementdialog.h"

#include "site/program/programtexts.h"
#include "support/text/text.h"
#include "ui/dialogs/replacementtablemodel.h"
#include "workspace/builders/titlelinks.h"

#include <QHeaderView>
#include <QTableView>

CReplacementDialog::CReplacementDialog(CReplacementTable& xTable, CWindowDialogsAbs& xDialogs,
                                       QWidget* xParent)
    : CTableDialog(ProgramText(capReplacements), new CReplacementTableModel(xTable, xDialogs), xTable,
                   xDialogs, xParent),
      m_Replacements(xTable), m_Substitution(new CSubstitutionDialog(xDialogs, this)),
      m_Link(new CLinkDialog(xDialogs, this)), m_Image(new CImageDialog(xDialogs, this)),
      m_Formatting(new CFormattingDialog(xDialogs, this)) {
    resize(560, 335);
    AddToolButton("list-add", capAddRow, [this] { AddSubstitution(); });
    AddToolButton("insert-link", capInsertLink, [this] { AddLink(); });
    AddToolButton("insert-image", capInsertImage, [this] { AddImage(); });
    AddToolButton("format-text-bold", capSpecialFormatting, [this] { AddFormatting(); });
    AddRemoveButtons(xTable);
    AddToolButton("view-list-tree", capTitlesAsLinks, [this] { InsertTitleLinks(); });
    View()->verticalHeader()->setDefaultSectionSize(16);
    View()->setColumnWidth(0, 150);
}

void CReplacementDialog::SetSelection(const std::string& xSelection) {
    // A selection that spans lines gives an empty preset instead of a multi-line search text.
    m_Selection = ContainsLineBreak(xSelection) ? std::string() : xSelection;
}

bool CReplacementDialog::ShowFor(CProjectState& xProject) {
    m_Formatting->SetBaseFont(xProject.m_Tables.m_Fonts.m_DefaultFont);
    // Kept until the next ShowFor; before the first showing, InsertTitleLinks does nothing.
    m_Project = &xProject;
    return CTableDialog::ShowFor(xProject);
}

void CReplacementDialog::AddSubstitution() {
    AddFrom(*m_Substitution);
}

void CReplacementDialog::AddLink() {
    AddFrom(*m_Link);
}

void CReplacementDialog::AddImage() {
    AddFrom(*m_Image);
}

void CReplacementDialog::AddFormatting() {
    AddFrom(*m_Formatting);
}

void CReplacementDialog::AddFrom(CInputDialog& xInput) {
    // A cancelled input dialog and a row the table refuses both leave the grid untouched.
    if (!xInput.Ask(m_Selection) || !m_Replacements.AddReplacement(xInput.Search(), xInput.Replacement()))
        return;
    Refresh();
    // The last row becomes current: with four rows after the add, row 3.
    SelectRow(static_cast<int>(m_Replacements.Count()) - 1);
}

void CReplacementDialog::InsertTitleLinks() {
    if (!m_Project) return;
    ::InsertTitleLinks(m_Project->m_Pages, m_Replacements, m_Dialogs);
    Refresh();
}
