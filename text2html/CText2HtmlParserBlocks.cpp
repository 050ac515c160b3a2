// The block productions:
//   Content     := Spacer* ( Unformatted Spacer* )* ( PartOfText ( Spacer | Unformatted )* )*
//   PartOfText  := &isList List | &isTitle Title | &isTable Table | Paragraphs
//   Spacer      := EOL | EMPTY_LINE
//   Unformatted := ( NOT [ Paragraphs ] | PRE [ Paragraphs ] )+
//   Paragraphs  := [ SPACES ] Paragraph ( EOL [ SPACES ] [ Paragraph ] )*
//   Paragraph   := NSpace+ [ NEOL ] | LINE
//   NSpace      := WORD | DIGIT | PUNCTUATION_MARK | BRACKET | SPECIAL_CHAR | LIST_ENUMERATOR
// A block is a title only when the text its test covered is short enough (IsShortTitle).

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlTokens.h"

#include <algorithm>

namespace loom {
using namespace text2html;
using enum Element;

void CText2HtmlParser::Content(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Content, "Content");
    // Each leading spacer writes one break of its own, besides any breaks the spacer writes.
    while (IsSpacerToken(Next(xState, OptRep0_of_Content))) {
        Spacer(xState, Expect::Content, Skip::None, Mode::MayEnd);
        Indented(xState) << "<br />\n";
    }
    // Spacers after an unformatted region write no extra break, unlike the leading ones.
    while (IsUnformattedToken(Next(xState, OptRep1_of_Content))) {
        Unformatted(xState, Expect::Content, Skip::None, Mode::MayEnd);
        while (IsSpacerToken(Next(xState, OptRep2_of_OptRep1_of_Content)))
            Spacer(xState, Expect::Content, Skip::None, Mode::MayEnd);
    }
    // Each block with its trailing spacers and unformatted regions is closed by one newline.
    while (IsBlockStartToken(Next(xState, OptRep3_of_Content))) {
        PartOfText(xState, Expect::Content, Skip::None, Mode::MayEnd);
        for (int id = Next(xState, OptRep4_of_OptRep3_of_Content);
             IsSpacerToken(id) || IsUnformattedToken(id); id = Next(xState, OptRep4_of_OptRep3_of_Content)) {
            if (IsSpacerToken(id))
                Spacer(xState, Expect::Content, Skip::None, Mode::MayEnd);
            else
                Unformatted(xState, Expect::Content, Skip::None, Mode::MayEnd);
        }
        xState.out() << "\n";
    }
}

void CText2HtmlParser::PartOfText(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::PartOfText, "PartOfText");
    // The conditions of the branches scan with the numbers the grammar's generator gave them,
    // entries of elements of Text2Html and Content; no message of the converter shows them.
    if (IsWordToken(Next(xState, Sem1_of_Text2Html)) && TestIsList(xState)) {
        List(xState, Expect::None, Skip::None, Mode::MayEnd);
        return;
    }
    // T_ANY or a block start lets the title branch be tried; any other token is an error.
    int id = Next(xState, If1_of_If0_of_PartOfText);
    if (id != T_ANY && !IsBlockStartToken(id)) {
        ErrorUnexpected(xState, "PartOfText", "If0_of_PartOfText");
        return;
    }
    id = Next(xState, Sem0_of_OptRep0_of_Content);
    // A title also needs the text its test covered to pass IsShortTitle; a title test that
    // succeeds on long text falls through to the table and paragraph checks.
    if ((IsTitleWordToken(id) || id == T_LINE) && TestIsTitle(xState) && IsShortTitle(xState.MarkedView())) {
        Title(xState, Expect::None, Skip::None, Mode::MayEnd);
        return;
    }
    id = Next(xState, If2_of_If1_of_If0_of_PartOfText);
    if (id != T_ANY && !IsBlockStartToken(id)) {
        ErrorUnexpected(xState, "PartOfText", "If1_of_If0_of_PartOfText");
        return;
    }
    id = Next(xState, OptRep0_of_Content);
    // A table may start with leading spaces or a word token.
    if ((id == T_SPACES || IsWordToken(id)) && TestIsTable(xState)) {
        Table(xState, Expect::None, Skip::None, Mode::MayEnd);
        return;
    }
    if (IsBlockStartToken(Next(xState, OptRep2_of_OptRep1_of_Content)))
        Paragraphs(xState, Expect::None, Skip::None, Mode::MayEnd, false, false);
    else
        ErrorUnexpected(xState, "PartOfText", "If2_of_If1_of_If0_of_PartOfText");
}

void CText2HtmlParser::Spacer(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Spacer, "Spacer");
    switch (Next(xState, Alt0_of_Spacer)) {
    // A single line end writes nothing.
    case T_EOL:
        Take(xState, T_EOL, Expect::None, Mode::MayEnd, "Spacer", "EOL_T0_of_Spacer");
        break;
    case T_EMPTY_LINE:
        Take(xState, T_EMPTY_LINE, Expect::None, Mode::MayEnd, "Spacer", "EMPTY_LINE_T1_of_Spacer");
        // An empty line writes breaks by its count of line feeds.
        WriteSpacerBreaks(xState);
        break;
    default:
        ErrorUnexpected(xState, "Spacer", "Alt0_of_Spacer");
        break;
    }
}

void CText2HtmlParser::Unformatted(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Unformatted, "Unformatted");
    do {
        switch (Next(xState, Alt0_of_Rep0_of_Unformatted)) {
        case T_NOT:
            // A NOT region's paragraphs are converted normally, as xPre is false.
            Take(xState, T_NOT, Expect::RegionOrBlock, Mode::MayEnd, "Unformatted", "NOT_T0_of_Unformatted");
            WriteSpacerBreaks(xState);
            if (IsBlockStartToken(Next(xState, Opt0_of_Alt0_of_Rep0_of_Unformatted)))
                Paragraphs(xState, Expect::NotOrPre, Skip::None, Mode::MayEnd, true, false);
            break;
        case T_PRE: {
            Take(xState, T_PRE, Expect::RegionOrBlock, Mode::MayEnd, "Unformatted", "PRE_T1_of_Unformatted");
            WriteSpacerBreaks(xState);
            const bool hasLines = IsBlockStartToken(Next(xState, Opt1_of_Alt0_of_Rep0_of_Unformatted));
            // With xPre true the paragraphs only scan their lines and write none of their text or
            // breaks; the lines are written raw inside the pre element instead.
            if (hasLines) Paragraphs(xState, Expect::NotOrPre, Skip::None, Mode::MayEnd, false, true);
            Indented(xState) << "<pre>\n";
            // Without lines of its own the region is empty; the last rule text belongs elsewhere.
            if (hasLines) xState.out() << xState.LastRuleView() << "\n";
            Indented(xState) << "</pre>\n";
            break;
        }
        default:
            ErrorUnexpected(xState, "Unformatted", "Alt0_of_Rep0_of_Unformatted");
            break;
        }
    } while (IsUnformattedToken(Next(xState, Rep0_of_Unformatted)));
}

void CText2HtmlParser::Paragraphs(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool, bool xPre) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Paragraphs, "Paragraphs");
    Indented(xState) << "<p>\n";
    // Leading spaces of the first line are matched and dropped.
    if (Next(xState, Opt0_of_Paragraphs) == T_SPACES)
        Take(xState, T_SPACES, Expect::LineOrWord, Mode::Alone, "Paragraphs", "SPACES_T0_of_Paragraphs");
    Paragraph(xState, Expect::Eol, Skip::None, Mode::MayEnd, xPre);
    while (Next(xState, OptRep0_of_Paragraphs) == T_EOL) {
        Take(xState, T_EOL, Expect::EolOrBlock, Mode::MayEnd, "Paragraphs", "EOL_T1_of_Paragraphs");
        // Every line end inside the paragraphs writes a break, except in pre mode.
        if (!xPre) WriteLineBreak(xState);
        if (Next(xState, Opt1_of_OptRep0_of_Paragraphs) == T_SPACES)
            Take(xState, T_SPACES, Expect::EolLineOrWord, Mode::MayEnd, "Paragraphs",
                 "SPACES_T2_of_Paragraphs");
        const int id = Next(xState, Opt2_of_OptRep0_of_Paragraphs);
        // The paragraph after a line end is optional, so an empty line inside the block keeps the
        // loop going.
        if (IsWordToken(id) || id == T_LINE) Paragraph(xState, Expect::Eol, Skip::None, Mode::MayEnd, xPre);
    }
    xState.out() << "\n";
    Indented(xState) << "</p>\n";
}

void CText2HtmlParser::Paragraph(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool xPre) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Paragraph, "Paragraph");
    // The start is taken before the words are scanned, so the sub-parse covers every word of this
    // paragraph plus its optional NEOL.
    const int start = xState.GetEndPos();
    const int id = Next(xState, Alt0_of_Paragraph);
    if (IsWordToken(id)) {
        do
            NSpace(xState, Expect::NeolOrWord, Skip::None, Mode::MayEnd);
        while (IsWordToken(Next(xState, Rep0_of_Alt0_of_Paragraph)));
        if (Next(xState, Opt0_of_Alt0_of_Paragraph) == T_NEOL)
            Take(xState, T_NEOL, Expect::None, Mode::MayEnd, "Paragraph", "NEOL_T0_of_Paragraph");
        if (!xPre) {
            Indented(xState);
            const char* const text = xState.GetInputBegin();
            // The max keeps the range from being reversed when the token end lies before the
            // start; an empty range converts nothing.
            SubParsePrintRange(xState, text + start, std::max(text + start, xState.GetTokenEnd()));
        }
    } else if (id == T_LINE) {
        Take(xState, T_LINE, Expect::None, Mode::MayEnd, "Paragraph", "LINE_T1_of_Paragraph");
        // A LINE token is written as it stands, skipped text included, with no conversion.
        if (!xPre) Indented(xState) << xState.FullTokenView() << "\n";
    } else {
        ErrorUnexpected(xState, "Paragraph", "Alt0_of_Paragraph");
    }
}

void CText2HtmlParser::NSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::NSpace, "NSpace");
    static const char* const s_Occurrences[] = {
        "PUNCTUATION_MARK_T2_of_NSpace_T2_of_NSpace",
        "WORD_T0_of_NSpace_T0_of_NSpace",
        "DIGIT_T1_of_NSpace_T1_of_NSpace",
        "BRACKET_T3_of_NSpace_T3_of_NSpace",
        "SPECIAL_CHAR_T4_of_NSpace_T4_of_NSpace",
    };
    const int id = Next(xState, Alt0_of_NSpace);
    // LIST_ENUMERATOR is matched apart, as it is not counted among the word tokens indexed below.
    if (id == T_LIST_ENUMERATOR)
        Take(xState, id, Expect::None, Mode::MayEnd, "NSpace", "LIST_ENUMERATOR_T5_of_NSpace_T5_of_NSpace");
    else if (IsWordToken(id))
        Take(xState, id, Expect::None, Mode::MayEnd, "NSpace", s_Occurrences[id - T_PUNCTUATION_MARK]);
    else
        ErrorUnexpected(xState, "NSpace", "Alt0_of_NSpace");
}

int CText2HtmlParser::CountLineBreaks(std::string_view xText) {
    // Only '\n' is counted, so "\r\n" counts once and a lone '\r' not at all.
    return static_cast<int>(std::count(xText.begin(), xText.end(), '\n'));
}

void CText2HtmlParser::WriteLineBreak(State& xState) {
    Indented(xState) << "<br />\n";
}

void CText2HtmlParser::WriteSpacerBreaks(State& xState) {
    const int breaks = CountLineBreaks(xState.TokenView());
    // One or two line feeds write nothing; from three on, the count minus two breaks is written,
    // e.g. 5 line feeds give 3 breaks.
    if (breaks < 3) return;
    // Written in blocks of breaks rather than one by one: an empty-line token can be long.
    constexpr std::size_t kPerBlock = 64;
    static const std::string s_Block = [] {
        std::string block;
        for (std::size_t i = 0; i < kPerBlock; ++i)
            block += "<br />";
        return block;
    }();
    std::ostream& out = Indented(xState);
    // For 130 line feeds, 128 breaks are written as two full blocks of 64; each break takes
    // s_Block.size() / kPerBlock bytes.
    for (std::size_t left = static_cast<std::size_t>(breaks - 2); left > 0;) {
        const std::size_t count = std::min(left, kPerBlock);
        out.write(s_Block.data(), static_cast<std::streamsize>(count * (s_Block.size() / kPerBlock)));
        left -= count;
    }
    out << "\n";
}

} // namespace loom
