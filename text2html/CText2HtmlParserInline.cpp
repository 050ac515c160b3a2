// The inline productions:
//   PrintNSpace := ( PUNCTUATION_MARK | NORMAL_TEXT | HTML_KEY_CHAR | HTML_SPECIAL_CHAR | ADDRESS_CHAR
//                  | REPLACEMENT | Bold | Link )+
//   Bold        := BOLD
//   Link        := EXTERNAL_URL | INTERNAL_URL | EMAIL
// Blanks and tabs before a token are skipped, and written with the token (Bold writes one blank
// in their place).

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlOutput.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;
using enum Element;

namespace {

// Where the skipped blanks and tabs after xFrom end.
const char* SkipBlanks(const char* xFrom, const char* xEnd) {
    // Stops at the first character that is neither a blank nor a tab, or at xEnd. If the range
    // holds only blanks, or is empty, it returns xEnd; callers compare the result with xEnd to
    // tell "only blanks left" from "something left".
    while (xFrom != xEnd && (*xFrom == ' ' || *xFrom == '\t'))
        ++xFrom;
    return xFrom;
}

} // namespace

// Converts the whole string as one range. For an empty string begin equals end, and the range loop
// still runs one sub-parse over nothing before it stops.
void CText2HtmlParser::SubParsePrintNSpace(State& xState, const std::string& xText) {
    SubParsePrintRange(xState, xText.data(), xText.data() + xText.size());
}

// Converts a range in passes: each pass sub-parses from begin until the parser stops at stop. The
// caller then copies the blanks before the first unrecognized character together with that
// character, and starts the next pass just after it. For "ab\fcd": pass one converts "ab" and
// stops at '\f', one byte is copied, and pass two converts "cd". Trailing blanks after the last
// stop are never written.
void CText2HtmlParser::SubParsePrintRange(State& xState, const char* xBegin, const char* xEnd) {
    const char* begin = xBegin;
    const char* const end = xEnd;
    // Every piece lies in the same text: what the scanners learned about one serves the next.
    const CLW_InputId input = xState.InputIdOf(xBegin, xEnd);
    do {
        const char* stop = nullptr;
        {
            // The sub-parse state lives only inside this block. Its token end is saved in stop
            // before it goes, and the direct write below comes after everything the sub-parse
            // produced.
            CLW_SubParseState sub(xState, begin, end, input);
            First(sub, Expect::Inline, Production::PrintNSpace, "PrintNSpace");
            PrintNSpace(sub, Expect::Inline, Skip::None, Mode::Alone);
            stop = sub.GetTokenEnd();
        }
        // A character no inline token starts with (a form feed, a lone carriage return) ends
        // the sub-parse early; it is copied through and the rest of the text converted after it.
        const char* unrecognized = SkipBlanks(stop, end);
        if (unrecognized == end) break;
        // Writes from stop through the unrecognized character inclusive, so the skipped blanks
        // keep their place in front of it. For stop pointing at "  \f", the length is 3.
        xState.out().write(stop, unrecognized - stop + 1);
        begin = unrecognized + 1;
        // Blanks alone after it are dropped like any blanks at the end, without a parse of nothing.
    } while (SkipBlanks(begin, end) != end);
}

void CText2HtmlParser::PrintNSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::PrintNSpace, "PrintNSpace");
    // CopiedRun gathers adjacent plain-text tokens so they reach the output as one run. It is
    // flushed on both paths: if a nested production throws, the text gathered before the error is
    // still written before the exception goes on.
    CopiedRun copied(xState.out());
    try {
        PrintInlineTokens(xState, copied);
    } catch (...) {
        copied.Write();
        throw;
    }
    copied.Write();
}

// Repeats the inline alternatives until the break flag is set or the next token is not inline.
// Plain punctuation and normal text only extend the copied run, from the scan start (which
// includes skipped blanks) to the token end. Every other token writes its own output, so the run
// must be flushed first.
void CText2HtmlParser::PrintInlineTokens(State& xState, CopiedRun& xCopied) {
    for (;;) {
        const int id = Next(xState, Alt0_of_Rep0_of_PrintNSpace);
        // This flush comes before the switch so the gathered text appears ahead of whatever the
        // token writes. For "a, <b>", "a," is written before the entity output for "<".
        if (id != T_PUNCTUATION_MARK && id != T_NORMAL_TEXT) xCopied.Write();
        switch (id) {
        case T_PUNCTUATION_MARK:
            Take(xState, id, Expect::Inline, Mode::MayEnd, "PrintNSpace",
                 "PUNCTUATION_MARK_T4_of_PrintNSpace");
            xCopied.Add(xState.GetScanStart(), xState.GetTokenEnd());
            break;
        case T_NORMAL_TEXT:
            Take(xState, id, Expect::Inline, Mode::MayEnd, "PrintNSpace", "NORMAL_TEXT_T2_of_PrintNSpace");
            xCopied.Add(xState.GetScanStart(), xState.GetTokenEnd());
            break;
        case T_HTML_KEY_CHAR:
            WriteHtmlKeyChar(xState, id, Expect::Inline, Skip::None, Mode::MayEnd, "NULL", "NULL");
            break;
        case T_HTML_SPECIAL_CHAR:
            WriteHtmlSpecialChar(xState, id, Expect::Inline, Skip::None, Mode::MayEnd, "NULL", "NULL");
            break;
        case T_ADDRESS_CHAR:
            WriteAddressChar(xState, id, Expect::Inline, Skip::None, Mode::MayEnd, "NULL", "NULL");
            break;
        case T_REPLACEMENT:
            Take(xState, T_REPLACEMENT, Expect::Inline, Mode::MayEnd, "PrintNSpace",
                 "REPLACEMENT_T5_of_PrintNSpace");
            WriteReplacement(xState);
            break;
        case T_BOLD:
            Bold(xState, Expect::Inline, Skip::None, Mode::MayEnd);
            break;
        case T_EXTERNAL_URL:
        case T_INTERNAL_URL:
        case T_EMAIL:
            Link(xState, Expect::Inline, Skip::None, Mode::MayEnd);
            break;
        // Returns without taking a token. The calling range loop treats the current token end as
        // the stopping point and copies the character there.
        case 0:
        case -1:
            // Nothing recognized (or the state is stopped): the caller copies the character.
            return;
        default:
            ErrorUnexpected(xState, "PrintNSpace", "Alt0_of_Rep0_of_PrintNSpace");
            break;
        }
        // The break flag, set by a nested production, ends the repetition even when another inline
        // token follows.
        if (xState.IsBreak() || !IsInlineToken(Next(xState, Rep0_of_PrintNSpace))) break;
    }
    // Clears the break flag so it ends only this repetition and not a loop in the caller.
    xState.SetBreak(false);
}

void CText2HtmlParser::Bold(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Bold, "Bold");
    // The leading blank here replaces any blanks or tabs skipped before the bold token; they are
    // not written themselves.
    xState.out() << " <b>";
    // Writes the token letters with every blank dropped. A letter that has an entry in m_Entities
    // is written as that entry, so the letters 'x', ' ', '<' come out as "x" followed by the entry
    // for "<".
    WriteBoldLetters(xState, T_BOLD, Expect::None, Skip::None, Mode::MayEnd, "Bold", "BOLD_T0_of_Bold");
    xState.out() << "</b>";
}

void CText2HtmlParser::Link(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Link, "Link");
    std::ostream& out = xState.out();
    switch (Next(xState, Alt0_of_Link)) {
    case T_EXTERNAL_URL: {
        Take(xState, T_EXTERNAL_URL, Expect::None, Mode::MayEnd, "Link", "EXTERNAL_URL_T0_of_Link");
        const char* const scheme = xState.GetSubString(1, true) == "www." ? "http://" : "";
        // Each link writes the blanks skipped before the token first, so spacing before a link
        // survives.
        WriteSkipped(xState);
        out << "<a href=\"" << scheme << xState.TokenView() << "\" target=\"_blank\">" << scheme
            << xState.TokenView() << "</a>";
        break;
    }
    case T_INTERNAL_URL:
        Take(xState, T_INTERNAL_URL, Expect::None, Mode::MayEnd, "Link", "INTERNAL_URL_T1_of_Link");
        WriteSkipped(xState);
        out << "<a href=\"" << xState.TokenView() << "\">" << xState.TokenView() << "</a>";
        break;
    case T_EMAIL:
        Take(xState, T_EMAIL, Expect::None, Mode::MayEnd, "Link", "EMAIL_T2_of_Link");
        WriteSkipped(xState);
        out << "<a href=\"mailto:" << xState.TokenView() << "\">" << xState.TokenView() << "</a>";
        break;
    default:
        ErrorUnexpected(xState, "Link", "Alt0_of_Link");
        break;
    }
}

void CText2HtmlParser::WriteHtmlKeyChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                        const char* xProd, const char* xSym) {
    WriteEntityToken(xState, xId, xNext, xSkip, xMode, xProd, xSym);
}

void CText2HtmlParser::WriteHtmlSpecialChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                            const char* xProd, const char* xSym) {
    WriteEntityToken(xState, xId, xNext, xSkip, xMode, xProd, xSym);
}

// The entity is looked up by the token text before the skipped blanks are written. Those blanks
// always go out, but a token with no entry in m_Entities writes nothing after them.
void CText2HtmlParser::WriteEntityToken(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                        const char* xProd, const char* xSym) {
    Match(xState, xId, Number(xNext), Number(xSkip), Number(xMode), xProd, xSym);
    const auto entity = m_Entities.find(xState.GetTokenText());
    WriteSkipped(xState);
    if (entity != m_Entities.end()) xState.out() << entity->second;
}

void CText2HtmlParser::WriteAddressChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                        const char* xProd, const char* xSym) {
    Match(xState, xId, Number(xNext), Number(xSkip), Number(xMode), xProd, xSym);
    WriteFullToken(xState);
}

void CText2HtmlParser::WriteBoldLetters(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                        const char* xProd, const char* xSym) {
    Match(xState, xId, Number(xNext), Number(xSkip), Number(xMode), xProd, xSym);
    std::ostream& out = xState.out();
    // Blanks are skipped one character at a time, and each remaining letter is looked up as a
    // one-character string.
    for (char letter : xState.TokenView()) {
        if (letter == ' ') continue;
        const auto entity = m_Entities.find(std::string(1, letter));
        if (entity != m_Entities.end())
            out << entity->second;
        else
            out << letter;
    }
}

void CText2HtmlParser::WriteReplacement(State& xState) {
    // A replacement token with an entry in m_Replacements writes sub-string -1 of the token
    // followed by the mapped text. A token with no entry is copied whole.
    const auto replacement = m_Replacements.find(xState.GetTokenText());
    if (replacement != m_Replacements.end())
        xState.out() << xState.GetSubString(-1, true) << replacement->second;
    else
        WriteFullToken(xState);
}

} // namespace loom
