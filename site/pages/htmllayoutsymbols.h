#pragma once
/// The token table and the name tables of the layout parser.

#include "runtime/symbol.h"

namespace loom {

/// Token ids of the layout grammar.
enum EHtmlLayoutToken : int {
    hlSkip = 7,      ///< the text up to the next construct
    hlSiteTitle = 8, ///< "<!-- ### SITE TITLE ### -->"; the fixed placeholders run to 15
    hlPageTitle = 9,
    hlHeader = 10,
    hlDescription = 11,
    hlKeywords = 12,
    hlFonts = 13,
    hlLeftMenu = 14,
    hlContent = 15,
    hlConstantOpen = 16,  ///< "<!-- ###"
    hlConstant = 17,      ///< a constant's name, added at run time
    hlIdent = 18,         ///< a word
    hlConstantClose = 19, ///< "### -->"
    hlBraceOpen = 20,     ///< "{"
    hlBraceClose = 21,    ///< "}"
};

/// The record of token xId (0 to 22).
const symbol<char>* GetHtmlLayoutSymbol(int xId);
/// The name of production xIndex; the productions are numbered from 1.
const char* GetHtmlLayoutProductionName(int xIndex);
/// The name of grammar element xIndex.
const char* GetHtmlLayoutElementName(int xIndex);

} // namespace loom
