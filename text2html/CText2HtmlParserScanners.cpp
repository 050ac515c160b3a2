/*
 * Registers the tokenizer's scanners in a fixed order: the symbol lookup, an ignore scanner for
 * tab and blank, one literal scanner with its tokens, a regex scanner per token group from the
 * tables and a skip scanner per skip definition. Regex and skip scanners are numbered by their
 * place in registration, so their groups are added under the same running index. State scanners
 * come last because they refer to these numbers.
 */
#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlScannerTables.h"
#include "text2html/Text2HtmlSymbols.h"

namespace loom {
using namespace text2html;

void CText2HtmlParser::CreateScanners() {
    SetSymbolLookup(GetText2HtmlSymbol);
    AddIgnoreScanner("\t ", false);
    AddLiteralScanner(false, 0);
    AddLiteralTokens(0, FormatIdList(LiteralScannerTokens()).c_str());
    int index = 0;
    for (const auto& tokens : RegexScannerTokens()) {
        CombinedExpression expression = CombineTokens(tokens, true);
        AddRegexScanner(expression.pattern, false, true);
        AddRegexGroups(index++, FormatGroupPairs(expression.groups).c_str());
    }
    index = 0;
    for (const SkipScannerDef& skip : SkipScannerDefs()) {
        CombinedExpression expression = CombineTokens(skip.tokens, false);
        AddSkipScanner(expression.pattern, skip.skipId, false, true, false);
        AddSkipGroups(index++, FormatGroupPairs(expression.groups).c_str());
    }
    for (const StateScannerDef& state : StateScannerDefs()) {
        const int index = Number(state.state);
        // A state uses ignore scanner 0 and literal scanner 0 only when its definition asks for
        // them; -1 leaves the state without one.
        MakeStateScanner(index, false, true, false, state.ignore ? 0 : -1, state.literal ? 0 : -1,
                         state.regex, -1);
        AddExpectedTokens(index, FormatIdList(state.expected).c_str());
        if (!state.dynamic.empty()) AddDynamicTokenIds(index, FormatIdList(state.dynamic).c_str());
    }
}

} // namespace loom
