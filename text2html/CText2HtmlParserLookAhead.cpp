// The look-ahead tests, each run on a look-ahead state over the current position:
//   isListEnumerator   := EOL LIST_ENUMERATOR
//   isEmptyLine        := EOL ( EOF | [ SPACES ] EOL )
//   hasHeader          := Row [ SPACES ] EOL HEADER_LINE
//   hasHeader_Indented := SPACES Row [ SPACES ] EOL SPACES HEADER_LINE
//   isIndentedText     := ( SPACES NSPACE [ SKIP25 ] EOL )+ ( EOL | EMPTY_LINE | INDENT_EOL | EOF )
//   isTable            := RowTest [ HEADER_LINE ] RowTest
//                       | SPACES RowTest SPACES [ HEADER_LINE SPACES ] RowTest
//   isList             := ( "1" [ "." ] | "A" | "a" | "-" ) SPACES ListItem
//                           &isListEnumerator EOL LIST_ENUMERATOR SPACES ListItem
//   isTitle            := TitleItems !NOT_TITLE_END EOL [ LINE EOL ] [ SPACES ] EOL
//                       | LINE EOL SKIP36 EOL LINE EOL
// The title words of isTitle do not end with a period. The look-ahead versions of Line, NSpace,
// NSpaceNPm, ListItem and TitleItems follow their productions' rules. A look-ahead production
// only answers: it writes nothing and raises no error.

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;
using enum Element;

namespace {

// True when xText, bar trailing blanks, ends with a period: an enumerator token such as "2616."
// holds the period that ends a line of title words.
bool EndsWithPeriod(std::string_view xText) {
    // Finds the last character that is not a blank or tab. Text that is empty or all blanks gives
    // false, and "2616.  " gives true.
    const std::size_t last = xText.find_last_not_of(" \t");
    return last != std::string_view::npos && xText[last] == '.';
}

} // namespace

// A test runs its look-ahead production on a look-ahead state over the current position; the
// state itself does not move, only its mark range records what the test covered.
int CText2HtmlParser::RunTest(State& xState, Expect xFirst, Production xProduction,
                              bool (CText2HtmlParser::*xTest)(State&, Expect, Skip, Mode)) {
    // The look-ahead state is built from xState and primed with First3 for the test's first
    // expected tokens. Only the mark start of xState changes: it is set to where the look-ahead's
    // next token begins. The member pointer then runs the chosen look-ahead production, and the
    // result is turned into 1 or 0.
    CLW_LAParseState lookahead(xState);
    First3(lookahead, xFirst, xProduction);
    xState.SetMarkStart(lookahead.GetNextTokenBegin());
    return (this->*xTest)(lookahead, Expect::None, Skip::None, Mode::Alone) ? 1 : 0;
}

int CText2HtmlParser::TestLine(State& xState) {
    // Each Test function pairs a look-ahead production with the tokens it may begin with. For
    // example, a list test may begin only with a first enumerator, and an empty-line test only
    // with a line break.
    return RunTest(xState, Expect::EolOrSpaces, Production::Line, &CText2HtmlParser::LookAheadLine);
}

int CText2HtmlParser::TestHasHeader(State& xState) {
    return RunTest(xState, Expect::Word, Production::hasHeader, &CText2HtmlParser::hasHeader);
}

int CText2HtmlParser::TestHasHeaderIndented(State& xState) {
    return RunTest(xState, Expect::Spaces, Production::hasHeader_Indented,
                   &CText2HtmlParser::hasHeader_Indented);
}

int CText2HtmlParser::TestIsEmptyLine(State& xState) {
    return RunTest(xState, Expect::Eol, Production::isEmptyLine, &CText2HtmlParser::isEmptyLine);
}

int CText2HtmlParser::TestIsIndentedText(State& xState) {
    return RunTest(xState, Expect::Spaces, Production::isIndentedText, &CText2HtmlParser::isIndentedText);
}

int CText2HtmlParser::TestIsList(State& xState) {
    return RunTest(xState, Expect::FirstEnumerator, Production::isList, &CText2HtmlParser::isList);
}

int CText2HtmlParser::TestIsListEnumerator(State& xState) {
    return RunTest(xState, Expect::Eol, Production::isListEnumerator, &CText2HtmlParser::isListEnumerator);
}

int CText2HtmlParser::TestIsTable(State& xState) {
    return RunTest(xState, Expect::SpacesOrWord, Production::isTable, &CText2HtmlParser::isTable);
}

int CText2HtmlParser::TestIsTitle(State& xState) {
    return RunTest(xState, Expect::LineOrTitleWord, Production::isTitle, &CText2HtmlParser::isTitle);
}

// In the look-ahead productions a failed test or sub-production decides the result at once:
// nothing that follows could make it true again.

bool CText2HtmlParser::LookAheadLine(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::Line, "Line");
    // Optional blanks, then a line break, then a rule line. Blanks that are seen but fail to match
    // end the test at once.
    if (Next3(xState, Opt0_of_Line) == T_SPACES && !Test(xState, T_SPACES, Expect::Eol, Mode::Alone))
        return false;
    return Test(xState, T_EOL, Expect::Line, Mode::Alone) && Test(xState, T_LINE, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::LookAheadNSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::NSpace, "NSpace");
    const int id = Next3(xState, Alt0_of_NSpace);
    // A single word token. Any other token fails without being tested.
    return IsWordToken(id) && Test(xState, id, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::LookAheadNSpaceNPm(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::NSpaceNPm, "NSpaceNPm");
    // One or more title-word tokens in a row. A first token that is not a title word fails the
    // test.
    do {
        const int id = Next3(xState, Alt0_of_Rep0_of_NSpaceNPm);
        if (!IsTitleWordToken(id) || !Test(xState, id, Expect::TitleWord, Mode::MayEnd)) return false;
    } while (IsTitleWordToken(Next3(xState, Rep0_of_NSpaceNPm)));
    return true;
}

// Follows the ListItem production step by step but only answers. The enumerator and empty-line
// tests inside the loop open their own nested look-ahead states over the current position.
bool CText2HtmlParser::LookAheadListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::ListItem, "ListItem");
    do {
        if (!LookAheadNSpace(xState, Expect::EolNeolOrWord, Skip::None, Mode::MayEnd)) return false;
    } while (IsWordToken(Next3(xState, Rep0_of_ListItem)));
    if (Next3(xState, Opt0_of_ListItem) == T_NEOL && !Test(xState, T_NEOL, Expect::Eol, Mode::MayEnd))
        return false;
    while (Next3(xState, Cond0_of_ListItem) == T_EOL && !TestIsListEnumerator(xState) &&
           !TestIsEmptyLine(xState)) {
        if (!Test(xState, T_EOL, Expect::Neol, Mode::Alone) ||
            !Test(xState, T_NEOL, Expect::Eol, Mode::MayEnd))
            return false;
    }
    return true;
}

bool CText2HtmlParser::LookAheadTitleItems(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::TitleItems, "TitleItems");
    // One or more groups of words separated by blanks.
    auto wordGroup = [&](Element xSpacesElement, Element xRepeatElement) {
        do {
            if (!LookAheadNSpaceNPm(xState, Expect::SpacesOrWord, Skip::None, Mode::MayEnd)) return false;
            if (Next3(xState, xSpacesElement) == T_SPACES &&
                !Test(xState, T_SPACES, Expect::SpacesOrWord, Mode::MayEnd))
                return false;
        } while (IsTitleWordToken(Next3(xState, xRepeatElement)));
        return true;
    };
    if (!wordGroup(Opt0_of_Rep0_of_TitleItems, Rep0_of_TitleItems)) return false;
    // After the first group, each further group must be introduced by one or more punctuation
    // marks and optional blanks. For "Intro, part two", the comma sits between the groups "Intro"
    // and "part two".
    for (int id = Next3(xState, OptRep0_of_TitleItems); id == T_SPACES || IsWordToken(id);
         id = Next3(xState, OptRep0_of_TitleItems)) {
        do {
            if (!Test(xState, T_PUNCTUATION_MARK, Expect::SpacesOrWord, Mode::Alone)) return false;
        } while (Next3(xState, Rep1_of_OptRep0_of_TitleItems) == T_PUNCTUATION_MARK);
        if (Next3(xState, Opt1_of_OptRep0_of_TitleItems) == T_SPACES &&
            !Test(xState, T_SPACES, Expect::SpacesOrWord, Mode::MayEnd))
            return false;
        if (!wordGroup(Opt2_of_Rep2_of_OptRep0_of_TitleItems, Rep2_of_OptRep0_of_TitleItems)) return false;
    }
    return true;
}

bool CText2HtmlParser::isListEnumerator(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isListEnumerator, "isListEnumerator");
    // True only when a line break is followed directly by a list enumerator, that is, when the
    // next line opens a new item.
    return Test(xState, T_EOL, Expect::Enumerator, Mode::Alone) &&
           Test(xState, T_LIST_ENUMERATOR, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::isEmptyLine(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isEmptyLine, "isEmptyLine");
    // After the first line break, either the end of the text follows, or optional blanks and a
    // second line break. "\n   \n" and "\n" followed by the end of the text pass; "\nx" fails.
    if (!Test(xState, T_EOL, Expect::EofEolOrSpaces, Mode::Alone)) return false;
    const int id = Next3(xState, Alt0_of_isEmptyLine);
    if (id == T_EOF) return Test(xState, T_EOF, Expect::None, Mode::MayEnd);
    // Only a line break or blanks can begin the second alternative, so any other token decides
    // false without a test.
    if (id != T_EOL && id != T_SPACES) return false;
    if (Next3(xState, Opt0_of_Alt0_of_isEmptyLine) == T_SPACES &&
        !Test(xState, T_SPACES, Expect::Eol, Mode::Alone))
        return false;
    return Test(xState, T_EOL, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::hasHeader(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::hasHeader, "hasHeader");
    // A table row, optional trailing blanks, a line break, and then a header line. This covers a
    // row whose next line is the header underline.
    if (!LookAheadRow(xState, Expect::EolOrSpaces, Skip::None, Mode::Alone)) return false;
    if (Next3(xState, Opt0_of_hasHeader) == T_SPACES && !Test(xState, T_SPACES, Expect::Eol, Mode::Alone))
        return false;
    return Test(xState, T_EOL, Expect::HeaderLine, Mode::Alone) &&
           Test(xState, T_HEADER_LINE, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::hasHeader_Indented(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard =
        EnterSilent(xState, xEnd, xSkip, xMode, Production::hasHeader_Indented, "hasHeader_Indented");
    // The same shape as hasHeader, but both the row line and the header line must start with
    // blanks.
    if (!Test(xState, T_SPACES, Expect::Word, Mode::Alone) ||
        !LookAheadRow(xState, Expect::EolOrSpaces, Skip::None, Mode::Alone))
        return false;
    if (Next3(xState, Opt0_of_hasHeader_Indented) == T_SPACES &&
        !Test(xState, T_SPACES, Expect::Eol, Mode::Alone))
        return false;
    return Test(xState, T_EOL, Expect::Spaces, Mode::Alone) &&
           Test(xState, T_SPACES, Expect::HeaderLine, Mode::Alone) &&
           Test(xState, T_HEADER_LINE, Expect::None, Mode::MayEnd);
}

bool CText2HtmlParser::isIndentedText(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isIndentedText, "isIndentedText");
    do {
        // Each indented line is blanks followed by an NSPACE token, scanned with the Skip25 skip,
        // and then optionally the SKIP25 part and a line break. Lines repeat while the next one
        // starts with blanks.
        if (!Test(xState, T_SPACES, Expect::NSpace, Mode::Alone) ||
            !Test(xState, T_NSPACE, Expect::Eol, Mode::Alone, Skip::Skip25))
            return false;
        const int id = Next3(xState, Opt0_of_Rep0_of_isIndentedText);
        // Either a SKIP25 or an ANY token here is consumed as the SKIP25 part of the line before
        // its line break.
        if (id == T_SKIP25 || id == T_ANY) MatchSkip2(xState, T_SKIP25, "isIndentedText", "SKIP25");
        if (!Test(xState, T_EOL, Expect::BreaksOrSpaces, Mode::Alone)) return false;
    } while (Next3(xState, Rep0_of_isIndentedText) == T_SPACES);
    // After the last indented line, only a line break, an empty line, an indented line end or the
    // end of the text completes the test. Any other token fails it.
    const int id = Next3(xState, Alt0_of_isIndentedText);
    // The end of the text ends indented text as an empty line does, so a table there converts.
    if (id == T_EOL || id == T_EMPTY_LINE || id == T_INDENT_EOL || id == T_EOF)
        return Test(xState, id, Expect::None, Mode::MayEnd);
    return false;
}

bool CText2HtmlParser::isTable(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isTable, "isTable");
    // A word first selects the unindented form: row, optional header line, row. Blanks first
    // select the indented form, which has blanks before each row and before the optional header.
    // Any other first token fails.
    const int id = Next3(xState, Alt0_of_isTable);
    if (IsWordToken(id)) {
        if (!RowTest(xState, Expect::HeaderLineOrWord, Skip::None, Mode::Alone)) return false;
        if (Next3(xState, Opt0_of_Alt0_of_isTable) == T_HEADER_LINE &&
            !Test(xState, T_HEADER_LINE, Expect::Word, Mode::Alone))
            return false;
        return RowTest(xState, Expect::None, Skip::None, Mode::MayEnd);
    }
    if (id != T_SPACES) return false;
    if (!Test(xState, T_SPACES, Expect::Word, Mode::Alone) ||
        !RowTest(xState, Expect::Spaces, Skip::None, Mode::Alone) ||
        !Test(xState, T_SPACES, Expect::HeaderLineOrWord, Mode::Alone))
        return false;
    if (Next3(xState, Opt1_of_Alt0_of_isTable) == T_HEADER_LINE &&
        (!Test(xState, T_HEADER_LINE, Expect::Spaces, Mode::Alone) ||
         !Test(xState, T_SPACES, Expect::Word, Mode::Alone)))
        return false;
    return RowTest(xState, Expect::None, Skip::None, Mode::MayEnd);
}

bool CText2HtmlParser::isList(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isList, "isList");
    // The first enumerator must be "1", "1.", "A", "a" or "-". The second of these alternatives
    // takes whichever of the three tokens is next. Anything else, such as "2.", fails at once.
    const int first = Next3(xState, Alt0_of_isList);
    if (first == T_LIT_1) {
        if (!Test(xState, T_LIT_1, Expect::SpacesOrPeriod, Mode::Alone)) return false;
        if (Next3(xState, Opt0_of_Alt0_of_isList) == T_LIT_PERIOD &&
            !Test(xState, T_LIT_PERIOD, Expect::Spaces, Mode::Alone))
            return false;
    } else if (first == T_LIT_A || first == T_LIT_a || first == T_LIT_DASH) {
        if (!Test(xState, Next3(xState, Alt1_of_Alt0_of_isList), Expect::Spaces, Mode::Alone)) return false;
    } else {
        return false;
    }
    // After the first enumerator come blanks and a first item. The test is true only if a line
    // break and a second enumerator, blanks and item follow.
    if (!Test(xState, T_SPACES, Expect::Word, Mode::Alone) ||
        !LookAheadListItem(xState, Expect::Eol, Skip::None, Mode::Alone))
        return false;
    // The condition of the second item scans with the numbers the grammar's generator gave it,
    // entries of other elements; no message of the converter shows them.
    if (Next3(xState, Sem1_of_Text2Html) != T_EOL || !TestIsListEnumerator(xState)) {
        Next3(xState, Break);
        return false;
    }
    if (!Test(xState, T_EOL, Expect::EnumeratorOrLine, Mode::Alone)) return false;
    const int id = Next3(xState, Alt2_of_If0_of_isList);
    if (id == T_LIST_ENUMERATOR)
        return Test(xState, T_LIST_ENUMERATOR, Expect::Spaces, Mode::Alone) &&
               Test(xState, T_SPACES, Expect::Word, Mode::Alone) &&
               LookAheadListItem(xState, Expect::None, Skip::None, Mode::MayEnd);
    // A rule line after the first item makes the test false. The line is only tested to move the
    // look-ahead past it.
    if (id == T_LINE) Test(xState, T_LINE, Expect::None, Mode::Alone);
    return false;
}

bool CText2HtmlParser::isTitle(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::isTitle, "isTitle");
    const int id = Next3(xState, Alt0_of_isTitle);
    // Title words select the first form. A rule line selects the second form, which is a rule, a
    // line break, skipped text, a line break, a rule and a line break.
    if (IsTitleWordToken(id)) {
        // The title words must parse and must not end with a period, checked on LastRuleView after
        // TitleItems. "Intro" can be a title, but "Intro." cannot.
        if (!LookAheadTitleItems(xState, Expect::EolOrNotTitleEnd, Skip::None, Mode::Alone) ||
            EndsWithPeriod(xState.LastRuleView()))
            return false;
        // A NOT_TITLE_END token after the words fails the test; it is tested only to move the
        // look-ahead.
        if (Next3(xState, Opt0_of_Alt0_of_isTitle) == T_NOT_TITLE_END) {
            Test(xState, T_NOT_TITLE_END, Expect::None, Mode::Alone);
            return false;
        }
        // The words' line break may be followed by an underline rule and its own line break, then
        // optional blanks. A final line break is required, so "Intro\n\n" and "Intro\n====\n\n"
        // both pass.
        if (!Test(xState, T_EOL, Expect::EolSpacesOrLine, Mode::Alone)) return false;
        if (Next3(xState, Opt1_of_Alt0_of_isTitle) == T_LINE &&
            (!Test(xState, T_LINE, Expect::Eol, Mode::Alone) ||
             !Test(xState, T_EOL, Expect::EolOrSpaces, Mode::Alone)))
            return false;
        if (Next3(xState, Opt2_of_Alt0_of_isTitle) == T_SPACES &&
            !Test(xState, T_SPACES, Expect::Eol, Mode::Alone))
            return false;
        return Test(xState, T_EOL, Expect::None, Mode::MayEnd);
    }
    if (id != T_LINE || !Test(xState, T_LINE, Expect::EolOrEmptyLine, Mode::Alone)) return false;
    const int afterRule = Next3(xState, Alt1_of_Alt0_of_isTitle);
    if (afterRule == T_EOL) {
        // The line break after the opening rule is scanned with the Skip36 skip. MatchSkip2 then
        // takes the skipped text before the closing rule is expected.
        if (!Test(xState, T_EOL, Expect::None, Mode::Alone, Skip::Skip36)) return false;
        MatchSkip2(xState, T_SKIP36, "isTitle", "SKIP36");
        const int afterLine = Next3(xState, Alt2_of_Alt0_of_isTitle);
        if (afterLine == T_EOL)
            return Test(xState, T_EOL, Expect::Line, Mode::Alone) &&
                   Test(xState, T_LINE, Expect::Eol, Mode::Alone) &&
                   Test(xState, T_EOL, Expect::None, Mode::MayEnd);
        // An empty line where the closing rule should follow fails the test; it is tested only to
        // move the look-ahead.
        if (afterLine == T_EMPTY_LINE) Test(xState, T_EMPTY_LINE, Expect::None, Mode::Alone);
        return false;
    }
    if (afterRule == T_EMPTY_LINE) Test(xState, T_EMPTY_LINE, Expect::None, Mode::Alone);
    return false;
}

} // namespace loom
