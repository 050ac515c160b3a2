#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;

namespace {

// True when xText, bar trailing blanks, ends with a period: an enumerator token such as "2616."
// holds the period that ends a line of title words.
bool EndsWithPeriod(std::string_view xText) {
    const std::size_t last = xText.find_last_not_of(" \t");
    return last != std::string_view::npos && xText[last] == '.';
}

} // namespace

// A test runs its look-ahead production on a look-ahead state over the current position; the
// state itself does not move, only its mark range records what the test covered.
int CText2HtmlParser::RunTest(State& xState, int xScanner, int xElement,
                              bool (CText2HtmlParser::*xTest)(State&, int, int, int)) {
    CLW_LAParseState lookahead(xState);
    ScanFirst3(lookahead, xScanner, -1, xElement, "", "");
    xState.SetMarkStart(lookahead.GetNextTokenBegin());
    return (this->*xTest)(lookahead, -1, -1, 0) ? 1 : 0;
}

int CText2HtmlParser::TestLine(State& xState) {
    return RunTest(xState, 9, 10, &CText2HtmlParser::LookAheadLine);
}

int CText2HtmlParser::TestHasHeader(State& xState) {
    return RunTest(xState, 7, 19, &CText2HtmlParser::hasHeader);
}

int CText2HtmlParser::TestHasHeaderIndented(State& xState) {
    return RunTest(xState, 6, 20, &CText2HtmlParser::hasHeader_Indented);
}

int CText2HtmlParser::TestIsEmptyLine(State& xState) {
    return RunTest(xState, 36, 21, &CText2HtmlParser::isEmptyLine);
}

int CText2HtmlParser::TestIsIndentedText(State& xState) {
    return RunTest(xState, 6, 22, &CText2HtmlParser::isIndentedText);
}

int CText2HtmlParser::TestIsList(State& xState) {
    return RunTest(xState, 22, 23, &CText2HtmlParser::isList);
}

int CText2HtmlParser::TestIsListEnumerator(State& xState) {
    return RunTest(xState, 36, 24, &CText2HtmlParser::isListEnumerator);
}

int CText2HtmlParser::TestIsTable(State& xState) {
    return RunTest(xState, 10, 25, &CText2HtmlParser::isTable);
}

int CText2HtmlParser::TestIsTitle(State& xState) {
    return RunTest(xState, 25, 27, &CText2HtmlParser::isTitle);
}

// In the look-ahead productions a failed test or sub-production decides the result at once:
// nothing that follows could make it true again.

bool CText2HtmlParser::LookAheadLine(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 10, "Line");
    if (Next3(xState, 55) == T_SPACES && !Test(xState, T_SPACES, 36, 0)) return false;
    return Test(xState, T_EOL, 8, 0) && Test(xState, T_LINE, -1, 1);
}

bool CText2HtmlParser::LookAheadNSpace(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 16, "NSpace");
    const int id = Next3(xState, 92);
    return IsWordToken(id) && Test(xState, id, -1, 1);
}

bool CText2HtmlParser::LookAheadNSpaceNPm(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 17, "NSpaceNPm");
    do {
        const int id = Next3(xState, 93);
        if (!IsTitleWordToken(id) || !Test(xState, id, 12, 1)) return false;
    } while (IsTitleWordToken(Next3(xState, 94)));
    return true;
}

bool CText2HtmlParser::LookAheadListItem(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 11, "ListItem");
    do {
        if (!LookAheadNSpace(xState, 3, -1, 1)) return false;
    } while (IsWordToken(Next3(xState, 56)));
    if (Next3(xState, 57) == T_NEOL && !Test(xState, T_NEOL, 36, 1)) return false;
    while (Next3(xState, 58) == T_EOL && !TestIsListEnumerator(xState) && !TestIsEmptyLine(xState)) {
        if (!Test(xState, T_EOL, 4, 0) || !Test(xState, T_NEOL, 36, 1)) return false;
    }
    return true;
}

bool CText2HtmlParser::LookAheadTitleItems(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 15, "TitleItems");
    // One or more groups of words separated by blanks.
    auto wordGroup = [&](int xSpacesElement, int xRepeatElement) {
        do {
            if (!LookAheadNSpaceNPm(xState, 10, -1, 1)) return false;
            if (Next3(xState, xSpacesElement) == T_SPACES && !Test(xState, T_SPACES, 10, 1)) return false;
        } while (IsTitleWordToken(Next3(xState, xRepeatElement)));
        return true;
    };
    if (!wordGroup(85, 86)) return false;
    for (int id = Next3(xState, 91); id == T_SPACES || IsWordToken(id); id = Next3(xState, 91)) {
        do {
            if (!Test(xState, T_PUNCTUATION_MARK, 10, 0)) return false;
        } while (Next3(xState, 87) == T_PUNCTUATION_MARK);
        if (Next3(xState, 88) == T_SPACES && !Test(xState, T_SPACES, 10, 1)) return false;
        if (!wordGroup(89, 90)) return false;
    }
    return true;
}

bool CText2HtmlParser::isListEnumerator(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 24, "isListEnumerator");
    return Test(xState, T_EOL, 11, 0) && Test(xState, T_LIST_ENUMERATOR, -1, 1);
}

bool CText2HtmlParser::isEmptyLine(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 21, "isEmptyLine");
    if (!Test(xState, T_EOL, 29, 0)) return false;
    const int id = Next3(xState, 105);
    if (id == T_EOF) return Test(xState, T_EOF, -1, 1);
    if (id != T_EOL && id != T_SPACES) return false;
    if (Next3(xState, 104) == T_SPACES && !Test(xState, T_SPACES, 36, 0)) return false;
    return Test(xState, T_EOL, -1, 1);
}

bool CText2HtmlParser::hasHeader(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 19, "hasHeader");
    if (!LookAheadRow(xState, 9, -1, 0)) return false;
    if (Next3(xState, 102) == T_SPACES && !Test(xState, T_SPACES, 36, 0)) return false;
    return Test(xState, T_EOL, 15, 0) && Test(xState, T_HEADER_LINE, -1, 1);
}

bool CText2HtmlParser::hasHeader_Indented(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 20, "hasHeader_Indented");
    if (!Test(xState, T_SPACES, 7, 0) || !LookAheadRow(xState, 9, -1, 0)) return false;
    if (Next3(xState, 103) == T_SPACES && !Test(xState, T_SPACES, 36, 0)) return false;
    return Test(xState, T_EOL, 6, 0) && Test(xState, T_SPACES, 15, 0) && Test(xState, T_HEADER_LINE, -1, 1);
}

bool CText2HtmlParser::isIndentedText(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 22, "isIndentedText");
    do {
        if (!Test(xState, T_SPACES, 30, 0) || !Test(xState, T_NSPACE, 36, 0, 5)) return false;
        const int id = Next3(xState, 106);
        if (id == T_SKIP25 || id == T_ANY) MatchSkip2(xState, T_SKIP25, "isIndentedText", "SKIP25");
        if (!Test(xState, T_EOL, 32, 0)) return false;
    } while (Next3(xState, 107) == T_SPACES);
    const int id = Next3(xState, 108);
    // The end of the text ends indented text as an empty line does, so a table there converts.
    if (id == T_EOL || id == T_EMPTY_LINE || id == T_INDENT_EOL || id == T_EOF)
        return Test(xState, id, -1, 1);
    return false;
}

bool CText2HtmlParser::isTable(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 25, "isTable");
    const int id = Next3(xState, 115);
    if (IsWordToken(id)) {
        if (!RowTest(xState, 19, -1, 0)) return false;
        if (Next3(xState, 114) == T_HEADER_LINE && !Test(xState, T_HEADER_LINE, 7, 0)) return false;
        return RowTest(xState, -1, -1, 1);
    }
    if (id != T_SPACES) return false;
    if (!Test(xState, T_SPACES, 7, 0) || !RowTest(xState, 6, -1, 0) || !Test(xState, T_SPACES, 19, 0))
        return false;
    if (Next3(xState, 116) == T_HEADER_LINE &&
        (!Test(xState, T_HEADER_LINE, 6, 0) || !Test(xState, T_SPACES, 7, 0)))
        return false;
    return RowTest(xState, -1, -1, 1);
}

bool CText2HtmlParser::isList(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 23, "isList");
    const int first = Next3(xState, 110);
    if (first == T_LIT_1) {
        if (!Test(xState, T_LIT_1, 23, 0)) return false;
        if (Next3(xState, 109) == T_LIT_PERIOD && !Test(xState, T_LIT_PERIOD, 6, 0)) return false;
    } else if (first == T_LIT_A || first == T_LIT_a || first == T_LIT_DASH) {
        if (!Test(xState, Next3(xState, 111), 6, 0)) return false;
    } else {
        return false;
    }
    if (!Test(xState, T_SPACES, 7, 0) || !LookAheadListItem(xState, 36, -1, 0)) return false;
    if (Next3(xState, 7) != T_EOL || !TestIsListEnumerator(xState)) {
        Next3(xState, 5);
        return false;
    }
    if (!Test(xState, T_EOL, 24, 0)) return false;
    const int id = Next3(xState, 112);
    if (id == T_LIST_ENUMERATOR)
        return Test(xState, T_LIST_ENUMERATOR, 6, 0) && Test(xState, T_SPACES, 7, 0) &&
               LookAheadListItem(xState, -1, -1, 1);
    if (id == T_LINE) Test(xState, T_LINE, -1, 0);
    return false;
}

bool CText2HtmlParser::isTitle(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuardSilent(xState, xEnd, xSkip, xMode, 27, "isTitle");
    const int id = Next3(xState, 127);
    if (IsTitleWordToken(id)) {
        if (!LookAheadTitleItems(xState, 27, -1, 0) || EndsWithPeriod(xState.LastRuleView())) return false;
        if (Next3(xState, 128) == T_NOT_TITLE_END) {
            Test(xState, T_NOT_TITLE_END, -1, 0);
            return false;
        }
        if (!Test(xState, T_EOL, 28, 0)) return false;
        if (Next3(xState, 129) == T_LINE && (!Test(xState, T_LINE, 36, 0) || !Test(xState, T_EOL, 9, 0)))
            return false;
        if (Next3(xState, 130) == T_SPACES && !Test(xState, T_SPACES, 36, 0)) return false;
        return Test(xState, T_EOL, -1, 1);
    }
    if (id != T_LINE || !Test(xState, T_LINE, 26, 0)) return false;
    const int afterRule = Next3(xState, 125);
    if (afterRule == T_EOL) {
        if (!Test(xState, T_EOL, -1, 0, 4)) return false;
        MatchSkip2(xState, T_SKIP36, "isTitle", "SKIP36");
        const int afterLine = Next3(xState, 126);
        if (afterLine == T_EOL)
            return Test(xState, T_EOL, 8, 0) && Test(xState, T_LINE, 36, 0) && Test(xState, T_EOL, -1, 1);
        if (afterLine == T_EMPTY_LINE) Test(xState, T_EMPTY_LINE, -1, 0);
        return false;
    }
    if (afterRule == T_EMPTY_LINE) Test(xState, T_EMPTY_LINE, -1, 0);
    return false;
}

} // namespace loom
