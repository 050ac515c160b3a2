#pragma once
/// The converter's vocabulary: its token table and the names of its productions and grammar
/// elements, which parse states turn into the names of syntax errors.

#include "runtime/symbol.h"

namespace loom {

/// The token record with that id (0 to 47; 47 is the closing record). Not range-checked.
const symbol<char>* GetText2HtmlSymbol(int xId);

/// The name of production number xNumber (0 to 32, text2html::Production; 0 repeats the start
/// rule, 32 is empty).
const char* GetText2HtmlProductionName(int xNumber);

/// The name of grammar element number xNumber (0 to 143, text2html::Element; 143 is empty).
const char* GetText2HtmlElementName(int xNumber);

} // namespace loom
