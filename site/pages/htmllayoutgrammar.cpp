// The productions of the layout grammar:
//   HtmlLayout     := ( SKIP7 | fixed placeholder | ReplaceColors | ReplaceFolders )+
//   ReplaceColors  := "<!-- ###" ( CONSTANT | IDENT ) "### -->"
//   ReplaceFolders := "{" [ CONSTANT "}" ]

#include "site/pages/htmllayoutparser.h"
#include "site/pages/htmllayoutsymbols.h"

namespace loom {

namespace {

// Look-ahead states (their tokens are set up in htmllayoutscanners.cpp).
enum : int { sConstruct = 0, sName = 1, sClose = 2, sRuleEnd = 3, sBraceName = 4, sBraceClose = 5 };
// Production ids, which name the production in messages.
enum : int { pHtmlLayout = 1, pReplaceColors = 2, pReplaceFolders = 3 };

// kSkip passes scanner 0 where Match and the productions take a skip scanner, and kNoSkip passes
// -1 there.
constexpr int kSkip = 0;
constexpr int kNoSkip = -1;
constexpr int kKeepScanner = -1;

// Turns the may-end flag into the byte that OpenGuard takes.
unsigned char Mode(bool xMayEnd) {
    return xMayEnd ? 1 : 0;
}

// Position names of the fixed placeholders in messages, by token id from 8.
const char* const s_FixedPositions[] = {
    "LessEmarkMinusMinusSPHashHashHashSPSITESPTITLESPHashHashHashSPMinusMinusGreater_T0_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPPAGESPTITLESPHashHashHashSPMinusMinusGreater_T1_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPHEADERSPHashHashHashSPMinusMinusGreater_T2_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPDESCRIPTIONSPHashHashHashSPMinusMinusGreater_T3_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPKEYWORDSSPHashHashHashSPMinusMinusGreater_T4_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPFONTSSPHashHashHashSPMinusMinusGreater_T5_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPLEFTSPMENUSPHashHashHashSPMinusMinusGreater_T6_of_HtmlLayout",
    "LessEmarkMinusMinusSPHashHashHashSPCONTENTSPHashHashHashSPMinusMinusGreater_T7_of_HtmlLayout",
};

// Relies on the eight fixed ids running consecutively from hlSiteTitle to hlContent, the order
// that s_FixedPositions and the texts in WriteFixedText follow.
bool IsFixed(int xId) {
    return xId >= hlSiteTitle && xId <= hlContent;
}

// The ids that go on the repetition of HtmlLayout (3 is ANY).
bool StartsPiece(int xId) {
    // Any other id ends the repetition in HtmlLayout.
    return xId == 3 || (xId >= hlSkip && xId <= hlConstantOpen) || xId == hlBraceOpen;
}

} // namespace

// The first piece is scanned before the loop because the production needs at least one. Each later
// piece is scanned at the bottom, and the loop goes on while the token can start a piece.
void CHtmlLayoutParser::HtmlLayout(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    const char* name = "HtmlLayout";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pHtmlLayout, name);
    int id = Scan(xState, 8, kKeepScanner, kNoSkip, 0, name, "");
    do {
        if (id == hlSkip) {
            MatchSkip(xState, hlSkip, name, "SKIP7");
            // Skipped text goes to the output unchanged, as the full token text.
            xState.out() << xState.GetFullTokenText();
        } else if (IsFixed(id)) {
            // The message name is found by id - hlSiteTitle, so hlSiteTitle takes the first entry.
            Match(xState, id, sConstruct, kSkip, 1, name, s_FixedPositions[id - hlSiteTitle]);
            WriteFixed(xState, id);
        } else if (id == hlConstantOpen) {
            // The nested productions follow with sConstruct and the skip scanner, so the next
            // piece can be scanned as in this loop.
            ReplaceColors(xState, sConstruct, kSkip, true);
        } else if (id == hlBraceOpen) {
            ReplaceFolders(xState, sConstruct, kSkip, true);
        } else {
            // Reached when the first token starts no piece, or for id 3, which StartsPiece accepts
            // but no branch takes.
            ErrorUnexpected(xState, name, "Alt0_of_Rep0_of_HtmlLayout");
        }
        // A break set while a piece was handled stops the loop; it is cleared on leaving so it
        // does not carry over to the caller.
        if (xState.IsBreak()) break;
        id = Scan(xState, 17, kKeepScanner, kNoSkip, 0, name, "");
    } while (StartsPiece(id));
    xState.SetBreak(false);
}

void CHtmlLayoutParser::WriteFixed(State& xState, int xId) {
    // The skipped text has to come first, so the placeholder's text lands where the placeholder
    // stood.
    xState.out() << xState.GetSubString(-1, true);
    WriteFixedText(xState, xId);
}

void CHtmlLayoutParser::WriteFixedText(State& xState, int xId) {
    // The order must follow the ids from hlSiteTitle to hlContent; one more id would index past
    // the array.
    const std::string* texts[] = {&m_SiteTitle, &m_PageTitle, &m_Header,   &m_Description,
                                  &m_Keywords,  &m_Fonts,     &m_LeftMenu, &m_Content};
    xState.out() << *texts[xId - hlSiteTitle];
}

void CHtmlLayoutParser::ReplaceColors(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    const char* name = "ReplaceColors";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pReplaceColors, name);
    Match(xState, hlConstantOpen, sName, kNoSkip, 0, name,
          "LessEmarkMinusMinusSPHashHashHash_T0_of_ReplaceColors");
    // Only the text before the opener is written, and the closer matched below writes nothing, so
    // the whole placeholder gives way to a value or to nothing.
    xState.out() << xState.GetSubString(-1, true);
    switch (Scan(xState, 21, kKeepScanner, kNoSkip, 0, name, "")) {
    case hlConstant:
        Match(xState, hlConstant, sClose, kNoSkip, 0, name, "CONSTANT_T1_of_ReplaceColors");
        WriteConstant(xState);
        break;
    case hlIdent: {
        Match(xState, hlIdent, sClose, kNoSkip, 0, name, "IDENT_T2_of_ReplaceColors");
        const std::string word = xState.GetTokenText();
        // An identifier writes nothing. One holding "color", such as "linkcolor", is recorded in
        // the plug-in's m_UndefinedColors; "bgColor" is not, as find is case-sensitive.
        if (word.find("color") != std::string::npos) m_pPlugin->m_UndefinedColors.insert(word);
        break;
    }
    default:
        ErrorUnexpected(xState, name, "Alt0_of_ReplaceColors");
    }
    // Both branches must end in the closer.
    Match(xState, hlConstantClose, sRuleEnd, kNoSkip, 1, name,
          "HashHashHashSPMinusMinusGreater_T3_of_ReplaceColors");
}

void CHtmlLayoutParser::ReplaceFolders(State& xState, int xFollow, int xSkip, bool xMayEnd) {
    const char* name = "ReplaceFolders";
    auto guard = OpenGuard(xState, xFollow, xSkip, Mode(xMayEnd), pReplaceFolders, name);
    Match(xState, hlBraceOpen, sBraceName, kNoSkip, 1, name, "Lbrace_T0_of_ReplaceFolders");
    xState.out() << xState.GetSubString(-1, true);
    // Only a constant's name may follow the "{"; the scan here decides whether this is a folder
    // variable at all.
    if (Scan(xState, 26, kKeepScanner, kNoSkip, 0, name, "") != hlConstant) {
        // No constant's name behind the "{": it is copied, and copying goes on behind it.
        xState.out() << xState.GetTokenText();
        return;
    }
    Match(xState, hlConstant, sBraceClose, kNoSkip, 0, name, "CONSTANT_T1_of_ReplaceFolders");
    // The closing brace is then matched and writes nothing, so "{NAME}" becomes NAME's value.
    WriteConstant(xState);
    Match(xState, hlBraceClose, sRuleEnd, kNoSkip, 1, name, "Rbrace_T2_of_ReplaceFolders");
}

void CHtmlLayoutParser::WriteConstant(State& xState) {
    auto& cursor = m_Constants.GetCursor();
    // A name that cannot be found writes nothing, so its placeholder disappears from the page.
    if (cursor.Find(xState.GetTokenText())) xState.out() << cursor.Value();
}

} // namespace loom
