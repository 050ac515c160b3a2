/*
 * Keeps the colour variable rows. AddColor checks the constant and the colour text and then hands
 * over to AppendColor, which builds the row and its sample. SetNames and PickColor change one
 * existing row.
 */
#include "site/model/colortable.h"

#include "site/model/valuerules.h"

bool CColorTable::AddColor(const std::string& xExplanation, const std::string& xConstant,
                           const std::string& xColor) {
    if (!IsIdentifier(xConstant) || !IsColorValue(xColor)) return false;
    AppendColor(xExplanation, xConstant, xColor);
    return true;
}

void CColorTable::AppendColor(const std::string& xExplanation, const std::string& xConstant,
                              const std::string& xColor) {
    // The sample starts black, so a "#" text that HTML2Color cannot read leaves it black.
    CColorRow row{xExplanation, xConstant, xColor, clBlack, xConstant};
    HTML2Color(xColor, row.SampleColor);
    AppendRow(std::move(row));
}

bool CColorTable::SetNames(std::size_t xRow, const std::string& xExplanation, const std::string& xConstant) {
    if (xRow >= m_Rows.size() || !IsIdentifier(xConstant)) return false;
    m_Rows[xRow].Explanation = xExplanation;
    m_Rows[xRow].Constant = xConstant;
    MarkChanged();
    return true;
}

void CColorTable::PickColor(std::size_t xRow, TColor xColor) {
    // at() throws std::out_of_range for a bad row, where SetNames returns false.
    CColorRow& row = m_Rows.at(xRow);
    row.Color = Color2HTML(xColor);
    row.SampleColor = xColor;
    row.SampleText = "<font name=\"Times New Roman\" size=\"8\" color=\"\">" + row.Constant + "</font>";
    MarkChanged();
}
