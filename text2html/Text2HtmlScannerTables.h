#pragma once
/// The converter's scanner tables as data: which tokens each regular-expression and skip
/// scanner combines, and what each look-ahead state (composite scanner) sees. The parser's
/// CreateScanners turns them into scanners through the parser base's set-up members.

#include "text2html/Text2HtmlGrammar.h"

#include <string>
#include <utility>
#include <vector>

namespace loom::text2html {

/// A skip scanner: the id of its SKIP token and the tokens that end the skipped text.
struct SkipScannerDef {
    Skip skip;               ///< the skip scanner; row n of the table is skip scanner n
    int skipId;              ///< the SKIP token the scanner yields
    std::vector<int> tokens; ///< alternatives of its expression, in order
};

/// A look-ahead state: the single scanners its composite scanner combines and its token ids.
struct StateScannerDef {
    Expect state;              ///< the look-ahead state; row n of the table is state n
    int regex;                 ///< regular-expression scanner index, -1 for none
    bool literal;              ///< uses literal scanner 0
    bool ignore;               ///< uses ignore scanner 0 (blanks and tabs)
    std::vector<int> expected; ///< expected token ids
    std::vector<int> dynamic;  ///< run-time token ids
};

/// The tokens of literal scanner 0: the literals "1", ".", "A", "a" and "-".
const std::vector<int>& LiteralScannerTokens();

/// The 35 regular-expression scanners, each as its list of token ids.
const std::vector<std::vector<int>>& RegexScannerTokens();

/// The 6 skip scanners, in the order of text2html::Skip.
const std::vector<SkipScannerDef>& SkipScannerDefs();

/// The 38 composite scanners, in the order of text2html::Expect: index n is look-ahead state n.
const std::vector<StateScannerDef>& StateScannerDefs();

/// A combined expression with the group that each alternative's token is reported by.
struct CombinedExpression {
    std::string pattern;                     ///< the expression as the engine receives it
    std::vector<std::pair<int, int>> groups; ///< (group number, token id), one per alternative
};

/// Joins the parenthesised token texts with "|"; anchored wraps them as "\A(...)" so that the
/// first alternative is group 2, otherwise it is group 1. Each further group is the previous
/// one plus the previous token's sub-match count.
CombinedExpression CombineTokens(const std::vector<int>& xTokens, bool xAnchored);

/// The pair list as the set-up members read it: "2, 44, 9, 45".
std::string FormatGroupPairs(const std::vector<std::pair<int, int>>& xGroups);

/// The id list as the set-up members read it: "7, 11, 12".
std::string FormatIdList(const std::vector<int>& xIds);

} // namespace loom::text2html
