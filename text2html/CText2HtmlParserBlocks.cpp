#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlTokens.h"

#include <algorithm>

namespace loom {
using namespace text2html;

void CText2HtmlParser::Content(State& xState, Follow xFollow, bool) {
    auto guard = Enter(xState, xFollow, Production::Content, "Content");
    while (IsSpacerToken(Next(xState, 9))) {
        Spacer(xState, MayEnd(Expect::Content));
        Indented(xState) << "<br />\n";
    }
    while (IsUnformattedToken(Next(xState, 11))) {
        Unformatted(xState, MayEnd(Expect::Content));
        while (IsSpacerToken(Next(xState, 10)))
            Spacer(xState, MayEnd(Expect::Content));
    }
    while (IsBlockStartToken(Next(xState, 15))) {
        PartOfText(xState, MayEnd(Expect::Content));
        for (int id = Next(xState, 13); IsSpacerToken(id) || IsUnformattedToken(id); id = Next(xState, 13)) {
            if (IsSpacerToken(id))
                Spacer(xState, MayEnd(Expect::Content));
            else
                Unformatted(xState, MayEnd(Expect::Content));
        }
        xState.out() << "\n";
    }
}

void CText2HtmlParser::PartOfText(State& xState, Follow xFollow) {
    auto guard = Enter(xState, xFollow, Production::PartOfText, "PartOfText");
    if (IsWordToken(Next(xState, 7)) && TestIsList(xState)) {
        List(xState, MayEnd(Expect::None));
        return;
    }
    int id = Next(xState, 17);
    if (id != T_ANY && !IsBlockStartToken(id)) {
        ErrorUnexpected(xState, "PartOfText", "If0_of_PartOfText");
        return;
    }
    id = Next(xState, 8);
    if ((IsTitleWordToken(id) || id == T_LINE) && TestIsTitle(xState) && IsShortTitle(xState.MarkedView())) {
        Title(xState, MayEnd(Expect::None));
        return;
    }
    id = Next(xState, 16);
    if (id != T_ANY && !IsBlockStartToken(id)) {
        ErrorUnexpected(xState, "PartOfText", "If1_of_If0_of_PartOfText");
        return;
    }
    id = Next(xState, 9);
    if ((id == T_SPACES || IsWordToken(id)) && TestIsTable(xState)) {
        Table(xState, MayEnd(Expect::None));
        return;
    }
    if (IsBlockStartToken(Next(xState, 10)))
        Paragraphs(xState, MayEnd(Expect::None), false, false);
    else
        ErrorUnexpected(xState, "PartOfText", "If2_of_If1_of_If0_of_PartOfText");
}

void CText2HtmlParser::Spacer(State& xState, Follow xFollow) {
    auto guard = Enter(xState, xFollow, Production::Spacer, "Spacer");
    switch (Next(xState, 19)) {
    case T_EOL:
        Take(xState, T_EOL, Expect::None, Mode::MayEnd, "Spacer", "EOL_T0_of_Spacer");
        break;
    case T_EMPTY_LINE:
        Take(xState, T_EMPTY_LINE, Expect::None, Mode::MayEnd, "Spacer", "EMPTY_LINE_T1_of_Spacer");
        WriteSpacerBreaks(xState);
        break;
    default:
        ErrorUnexpected(xState, "Spacer", "Alt0_of_Spacer");
        break;
    }
}

void CText2HtmlParser::Unformatted(State& xState, Follow xFollow) {
    auto guard = Enter(xState, xFollow, Production::Unformatted, "Unformatted");
    do {
        switch (Next(xState, 23)) {
        case T_NOT:
            Take(xState, T_NOT, Expect::RegionOrBlock, Mode::MayEnd, "Unformatted", "NOT_T0_of_Unformatted");
            WriteSpacerBreaks(xState);
            if (IsBlockStartToken(Next(xState, 22)))
                Paragraphs(xState, MayEnd(Expect::NotOrPre), true, false);
            break;
        case T_PRE: {
            Take(xState, T_PRE, Expect::RegionOrBlock, Mode::MayEnd, "Unformatted", "PRE_T1_of_Unformatted");
            WriteSpacerBreaks(xState);
            const bool hasLines = IsBlockStartToken(Next(xState, 25));
            if (hasLines) Paragraphs(xState, MayEnd(Expect::NotOrPre), false, true);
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
    } while (IsUnformattedToken(Next(xState, 27)));
}

void CText2HtmlParser::Paragraphs(State& xState, Follow xFollow, bool, bool xPre) {
    auto guard = Enter(xState, xFollow, Production::Paragraphs, "Paragraphs");
    Indented(xState) << "<p>\n";
    if (Next(xState, 37) == T_SPACES)
        Take(xState, T_SPACES, Expect::LineOrWord, Mode::Alone, "Paragraphs", "SPACES_T0_of_Paragraphs");
    Paragraph(xState, MayEnd(Expect::Eol), xPre);
    while (Next(xState, 41) == T_EOL) {
        Take(xState, T_EOL, Expect::EolOrBlock, Mode::MayEnd, "Paragraphs", "EOL_T1_of_Paragraphs");
        if (!xPre) WriteLineBreak(xState);
        if (Next(xState, 39) == T_SPACES)
            Take(xState, T_SPACES, Expect::EolLineOrWord, Mode::MayEnd, "Paragraphs",
                 "SPACES_T2_of_Paragraphs");
        const int id = Next(xState, 40);
        if (IsWordToken(id) || id == T_LINE) Paragraph(xState, MayEnd(Expect::Eol), xPre);
    }
    xState.out() << "\n";
    Indented(xState) << "</p>\n";
}

void CText2HtmlParser::Paragraph(State& xState, Follow xFollow, bool xPre) {
    auto guard = Enter(xState, xFollow, Production::Paragraph, "Paragraph");
    const int start = xState.GetEndPos();
    const int id = Next(xState, 63);
    if (IsWordToken(id)) {
        do
            NSpace(xState, MayEnd(Expect::NeolOrWord));
        while (IsWordToken(Next(xState, 60)));
        if (Next(xState, 61) == T_NEOL)
            Take(xState, T_NEOL, Expect::None, Mode::MayEnd, "Paragraph", "NEOL_T0_of_Paragraph");
        if (!xPre) {
            Indented(xState);
            const char* const text = xState.GetInputBegin();
            SubParsePrintRange(xState, text + start, std::max(text + start, xState.GetTokenEnd()));
        }
    } else if (id == T_LINE) {
        Take(xState, T_LINE, Expect::None, Mode::MayEnd, "Paragraph", "LINE_T1_of_Paragraph");
        if (!xPre) Indented(xState) << xState.FullTokenView() << "\n";
    } else {
        ErrorUnexpected(xState, "Paragraph", "Alt0_of_Paragraph");
    }
}

void CText2HtmlParser::NSpace(State& xState, Follow xFollow) {
    auto guard = Enter(xState, xFollow, Production::NSpace, "NSpace");
    static const char* const s_Occurrences[] = {
        "PUNCTUATION_MARK_T2_of_NSpace_T2_of_NSpace",
        "WORD_T0_of_NSpace_T0_of_NSpace",
        "DIGIT_T1_of_NSpace_T1_of_NSpace",
        "BRACKET_T3_of_NSpace_T3_of_NSpace",
        "SPECIAL_CHAR_T4_of_NSpace_T4_of_NSpace",
    };
    const int id = Next(xState, 92);
    if (id == T_LIST_ENUMERATOR)
        Take(xState, id, Expect::None, Mode::MayEnd, "NSpace", "LIST_ENUMERATOR_T5_of_NSpace_T5_of_NSpace");
    else if (IsWordToken(id))
        Take(xState, id, Expect::None, Mode::MayEnd, "NSpace", s_Occurrences[id - T_PUNCTUATION_MARK]);
    else
        ErrorUnexpected(xState, "NSpace", "Alt0_of_NSpace");
}

int CText2HtmlParser::CountLineBreaks(std::string_view xText) {
    return static_cast<int>(std::count(xText.begin(), xText.end(), '\n'));
}

void CText2HtmlParser::WriteLineBreak(State& xState) {
    Indented(xState) << "<br />\n";
}

void CText2HtmlParser::WriteSpacerBreaks(State& xState) {
    const int breaks = CountLineBreaks(xState.TokenView());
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
    for (std::size_t left = static_cast<std::size_t>(breaks - 2); left > 0;) {
        const std::size_t count = std::min(left, kPerBlock);
        out.write(s_Block.data(), static_cast<std::streamsize>(count * (s_Block.size() / kPerBlock)));
        left -= count;
    }
    out << "\n";
}

} // namespace loom
