#pragma once
/// The fixed wording of the parser's syntax errors and the banner written when the input
/// is not used up.

#include <string>

#include "runtime/symbol.h"

namespace loom {

/// Text of the standstill error.
inline constexpr const char* kNoProgressText = "no progress";
/// Text of the incomplete-input error.
inline constexpr const char* kIncompleteText = "incomplete";

/// "<name> found; " for the look-ahead token's record xFound; empty without a record.
std::string FoundPart(const symbol<char>* xFound);
/// Found part, then the expected token's name ("???" without a record) and " expected".
std::string ExpectedText(const symbol<char>* xFound, const symbol<char>* xExpected);
/// Found part, then "SKIP", the SKIP token's id and " expected".
std::string SkipExpectedText(const symbol<char>* xFound, int xSkipId);
/// Found part, then "unexpected token".
std::string UnexpectedText(const symbol<char>* xFound);
/// The 327-character banner of incomplete input, with line feeds only.
const std::string& IncompleteBanner();

} // namespace loom
