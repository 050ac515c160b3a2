// The title productions:
//   Title      := TitleItems [ &Line Line ] | LINE EOL SKIP14 EOL LINE EOL
//   TitleItems := ( NSpaceNPm [ SPACES ] )+ ( PUNCTUATION_MARK+ [ SPACES ] ( NSpaceNPm [ SPACES ] )+ )*
//   NSpaceNPm  := ( WORD | DIGIT | BRACKET | SPECIAL_CHAR | LIST_ENUMERATOR )+
//   Line       := [ SPACES ] EOL LINE

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;
using enum Element;

namespace {

// A stand-alone title with one of these lower-case vowels is a level-6 title, else level 5.
bool HasTitleVowel(std::string_view xText) {
    return xText.find_first_of("aeiou\xFC\xF6\xE4\xE9\xE8\xE1\xE0\xF3\xF2") != std::string_view::npos;
}

// The level of an underlined title by its rule line.
int UnderlineLevel(std::string_view xRule) {
    // A '*' anywhere in the rule wins over '='. Example: "***" gives 2, "===" gives 3, "---" gives
    // 4.
    if (xRule.find('*') != std::string_view::npos) return 2;
    return xRule.find('=') != std::string_view::npos ? 3 : 4;
}

} // namespace

// A text counts as short if its length is at most m_MaxTitleLength, or if it has at least three
// line breaks, whatever its length.
bool CText2HtmlParser::IsShortTitle(std::string_view xText) {
    return static_cast<int>(xText.size()) <= m_MaxTitleLength || CountLineBreaks(xText) >= 3;
}

// There are two forms. Words optionally underlined take their level from the underline, or 5 or 6
// without one. Text between two LINE rows keeps level 1. Both are written as an h element whose
// text is sub-parsed for markup.
void CText2HtmlParser::Title(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Title, "Title");
    std::string_view title;
    int level = 1;
    const int id = Next(xState, Alt0_of_Title);
    if (IsTitleWordToken(id)) {
        TitleItems(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd);
        // The title text is taken right after TitleItems, before the underline tokens are
        // consumed.
        title = xState.LastRuleView();
        // The condition of the underline scans with the number the grammar's generator gave it,
        // an entry of Spacer's; no message of the converter shows it.
        const int next = Next(xState, Sem0_of_Alt0_of_Spacer);
        // An underline needs EOL or SPACES next and the look-ahead TestLine to accept; otherwise
        // the words stand alone.
        if ((next == T_EOL || next == T_SPACES) && TestLine(xState)) {
            Line(xState, Expect::None, Skip::None, Mode::MayEnd);
            // After Line, the current token is the LINE rule, whose characters pick the level.
            level = UnderlineLevel(xState.TokenView());
        } else {
            level = HasTitleVowel(title) ? 6 : 5;
        }
    } else if (id == T_LINE) {
        Take(xState, T_LINE, Expect::Eol, Mode::Alone, "Title", "LINE_T0_of_Title");
        // The middle line, whatever it holds, is skipped up to its line break.
        Match(xState, T_EOL, Number(Expect::None), Number(Skip::Skip14), Number(Mode::Alone), "Title",
              "EOL_T1_of_Title");
        // The skip spans the middle line up to its line break, and that skipped text becomes the
        // title.
        MatchSkip(xState, T_SKIP14, "Title", "SKIP14");
        title = xState.FullTokenView();
        Take(xState, T_EOL, Expect::Line, Mode::Alone, "Title", "EOL_T2_of_Title");
        Take(xState, T_LINE, Expect::Eol, Mode::Alone, "Title", "LINE_T3_of_Title");
        Take(xState, T_EOL, Expect::None, Mode::MayEnd, "Title", "EOL_T4_of_Title");
    } else {
        ErrorUnexpected(xState, "Title", "Alt0_of_Title");
        // Returning here skips the heading tags when ErrorUnexpected comes back.
        return;
    }
    // Example: an "====" underline gives level 3 and writes "<h3>", the title, then "</h3>".
    Indented(xState) << "<h" << level << ">";
    SubParsePrintRange(xState, title.data(), title.data() + title.size());
    xState.out() << "</h" << level << ">\n";
}

// Reads one or more word groups, each optionally followed by spaces. Each further pass reads one
// or more punctuation marks, optional spaces and one or more word groups again.
void CText2HtmlParser::TitleItems(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::TitleItems, "TitleItems");
    do {
        NSpaceNPm(xState, Expect::SpacesOrWord, Skip::None, Mode::MayEnd);
        if (Next(xState, Opt0_of_Rep0_of_TitleItems) == T_SPACES)
            Take(xState, T_SPACES, Expect::SpacesOrWord, Mode::MayEnd, "TitleItems",
                 "SPACES_T0_of_TitleItems_T0_of_TitleItems");
    } while (IsTitleWordToken(Next(xState, Rep0_of_TitleItems)));
    for (int id = Next(xState, OptRep0_of_TitleItems); id == T_SPACES || IsWordToken(id);
         id = Next(xState, OptRep0_of_TitleItems)) {
        do
            Take(xState, T_PUNCTUATION_MARK, Expect::SpacesOrWord, Mode::Alone, "TitleItems",
                 "PUNCTUATION_MARK_T1_of_TitleItems_T1_of_TitleItems");
        while (Next(xState, Rep1_of_OptRep0_of_TitleItems) == T_PUNCTUATION_MARK);
        if (Next(xState, Opt1_of_OptRep0_of_TitleItems) == T_SPACES)
            Take(xState, T_SPACES, Expect::SpacesOrWord, Mode::MayEnd, "TitleItems",
                 "SPACES_T2_of_TitleItems_T2_of_TitleItems");
        // After the punctuation marks, at least one word group must follow.
        do {
            NSpaceNPm(xState, Expect::SpacesOrWord, Skip::None, Mode::MayEnd);
            if (Next(xState, Opt2_of_Rep2_of_OptRep0_of_TitleItems) == T_SPACES)
                Take(xState, T_SPACES, Expect::SpacesOrWord, Mode::MayEnd, "TitleItems",
                     "SPACES_T3_of_TitleItems_T3_of_TitleItems");
        } while (IsTitleWordToken(Next(xState, Rep2_of_OptRep0_of_TitleItems)));
    }
}

// Takes one or more title-word tokens. LIST_ENUMERATOR is handled before the table lookup.
// s_Occurrences is indexed by id - T_WORD, which requires WORD, DIGIT, BRACKET and SPECIAL_CHAR to
// be consecutive ids in that order. Example: a DIGIT token, id T_WORD+1, takes
// "DIGIT_T1_of_NSpaceNPm".
void CText2HtmlParser::NSpaceNPm(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::NSpaceNPm, "NSpaceNPm");
    static const char* const s_Occurrences[] = {"WORD_T0_of_NSpaceNPm", "DIGIT_T1_of_NSpaceNPm",
                                                "BRACKET_T2_of_NSpaceNPm", "SPECIAL_CHAR_T3_of_NSpaceNPm"};
    do {
        const int id = Next(xState, Alt0_of_Rep0_of_NSpaceNPm);
        if (id == T_LIST_ENUMERATOR)
            Take(xState, id, Expect::TitleWord, Mode::MayEnd, "NSpaceNPm", "LIST_ENUMERATOR_T4_of_NSpaceNPm");
        else if (IsTitleWordToken(id))
            Take(xState, id, Expect::TitleWord, Mode::MayEnd, "NSpaceNPm", s_Occurrences[id - T_WORD]);
        else
            ErrorUnexpected(xState, "NSpaceNPm", "Alt0_of_Rep0_of_NSpaceNPm");
    } while (IsTitleWordToken(Next(xState, Rep0_of_NSpaceNPm)));
}

// Optional spaces, a line break, then the LINE token. The LINE token is taken with MayEnd, so
// input may end right after the underline.
void CText2HtmlParser::Line(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Line, "Line");
    if (Next(xState, Opt0_of_Line) == T_SPACES)
        Take(xState, T_SPACES, Expect::Eol, Mode::Alone, "Line", "SPACES_T0_of_Line");
    Take(xState, T_EOL, Expect::Line, Mode::Alone, "Line", "EOL_T1_of_Line");
    Take(xState, T_LINE, Expect::None, Mode::MayEnd, "Line", "LINE_T2_of_Line");
}

} // namespace loom
