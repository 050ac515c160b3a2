#pragma once
/// The colour table: site-wide colour variables that layouts use as placeholders.

#include "site/model/Htmlcolorconversions.h"
#include "site/model/tablerows.h"

#include <cstddef>
#include <string>

/// One colour variable.
struct CColorRow {
    std::string Explanation;      ///< free text for the user
    std::string Constant;         ///< the variable's name, letters, digits and underscores
    std::string Color;            ///< an HTML colour: a colour name or "#" and six hex digits
    TColor SampleColor = clBlack; ///< background of the row's sample
    std::string SampleText;       ///< text of the row's sample
};

/// The ordered rows of colour variables. Every change through this interface but Empty
/// sets both change flags.
class CColorTable : public CTableRows<CColorRow> {
public:
    /// Appends a row whose sample shows the constant on the colour value. False, and
    /// nothing changes, when the project file could not read the constant or the colour
    /// value back.
    bool AddColor(const std::string& xExplanation, const std::string& xConstant, const std::string& xColor);
    /// Replaces explanation and constant of a row; the sample stays. False for a bad
    /// constant or index.
    bool SetNames(std::size_t xRow, const std::string& xExplanation, const std::string& xConstant);
    /// Gives a row a picked colour: its colour value and a sample on that colour.
    void PickColor(std::size_t xRow, TColor xColor);
    /// Appends a row as a project stored it, without the name tests, and sets the flags;
    /// the sample shows the constant on the colour value.
    void AppendColor(const std::string& xExplanation, const std::string& xConstant,
                     const std::string& xColor);
};
