/*
 * Merges what a font chooser returned with the stored font. Fields the user left as first shown
 * keep their stored values, and a newly chosen family loses its bracketed foundry.
 */
#include "workspace/builders/fontname.h"

std::string PlainFamilyName(const std::string& xFamily) {
    const std::size_t open = xFamily.rfind(" [");
    // A name that starts with " [" or does not end in "]" is kept whole.
    if (open == std::string::npos || open == 0 || xFamily.back() != ']') return xFamily;
    return xFamily.substr(0, open);
}

CFont ChosenFont(const CFont& xStored, const CFont& xShown, const CFont& xChosen) {
    CFont font = xChosen;
    font.Name = xChosen.Name == xShown.Name ? xStored.Name : PlainFamilyName(xChosen.Name);
    if (xChosen.Bold == xShown.Bold) font.Bold = xStored.Bold;
    if (xChosen.Italic == xShown.Italic) font.Italic = xStored.Italic;
    return font;
}
