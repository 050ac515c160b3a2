// The list productions:
//   List          := ListItem ( EOL ( EOF | LIST_ENUMERATOR SPACES ListItem ) )+
//   ListItem      := NSpace+ [ NEOL ] ( !isListEnumerator !isEmptyLine EOL NEOL )*
//   SplitListItem := LIST_ENUMERATOR
// EOF ends the list's repetition; SplitListItem runs on an item's own text.

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;
using enum Element;

namespace {

// The lines of a list item's text, each without its line break.
std::vector<std::string> SplitLines(const std::string& xText) {
    // Splits on '\n' and then drops one trailing '\r' from each piece, so "a\r\nb" gives {"a",
    // "b"}. The result always has at least one element: empty text gives one empty line, and text
    // ending in '\n' gives an empty last line.
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t at = xText.find('\n'); at != std::string::npos; at = xText.find('\n', begin)) {
        lines.push_back(xText.substr(begin, at - begin));
        begin = at + 1;
    }
    lines.push_back(xText.substr(begin));
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
}

} // namespace

// Parses a list of items and collects each item's text without its enumerator, then writes them as
// HTML. Only the first item's enumerator decides the list type. The enumerators of later items are
// split off into a separate string and do not affect the output.
void CText2HtmlParser::List(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::List, "List");
    CLW_Vector<std::string> items;
    std::string listType;
    std::string enumerator;
    std::string itemText;
    // The item's source text runs from this end position to the end position after ListItem, so it
    // starts at the enumerator that SplitListItem expects.
    int start = xState.GetEndPos();
    ListItem(xState, Expect::Eol, Skip::None, Mode::MayEnd);
    // ListItem consumes only the item's words. SplitListItem then re-reads that same text to
    // separate the enumerator from the words.
    SubParseSplitListItem(xState, xState.GetText(start, xState.GetEndPos()), listType, itemText);
    items.push_back(itemText);
    items.ResetCursors(false);
    do {
        // Each pass takes the line break after the previous item. What follows is either the end
        // of the text, which sets the break flag and ends the loop, or the next enumerator and its
        // item.
        Take(xState, T_EOL, Expect::EofOrEnumerator, Mode::MayEnd, "List", "EOL_T0_of_List");
        // Recorded after the line break so the next item's text begins at its enumerator.
        start = xState.GetEndPos();
        const int id = Next(xState, Alt0_of_Rep0_of_List);
        if (id == T_EOF) {
            Take(xState, T_EOF, Expect::None, Mode::MayEnd, "List", "EOF_T3_of_List");
            xState.SetBreak(true);
        } else if (id == T_LIST_ENUMERATOR) {
            Take(xState, T_LIST_ENUMERATOR, Expect::Spaces, Mode::Alone, "List",
                 "LIST_ENUMERATOR_T1_of_List");
            Take(xState, T_SPACES, Expect::Word, Mode::Alone, "List", "SPACES_T2_of_List");
            ListItem(xState, Expect::Eol, Skip::None, Mode::MayEnd);
            SubParseSplitListItem(xState, xState.GetText(start, xState.GetEndPos()), enumerator, itemText);
            items.push_back(itemText);
            items.ResetCursors(false);
        } else {
            ErrorUnexpected(xState, "List", "Alt0_of_Rep0_of_List");
        }
    } while (!xState.IsBreak() && Next(xState, Rep0_of_List) == T_EOL);
    // Cleared so the end-of-text break stops only this list loop, not an enclosing one.
    xState.SetBreak(false);
    WriteList(xState, items, listType);
}

// Reads words up to the line end, then an optional NEOL. It then takes continuation lines, each an
// EOL followed by NEOL, while the next line is neither a new enumerator nor an empty line. A line
// starting "2." or a blank line therefore ends the item.
void CText2HtmlParser::ListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::ListItem, "ListItem");
    do
        NSpace(xState, Expect::EolNeolOrWord, Skip::None, Mode::MayEnd);
    while (IsWordToken(Next(xState, Rep0_of_ListItem)));
    if (Next(xState, Opt0_of_ListItem) == T_NEOL)
        Take(xState, T_NEOL, Expect::Eol, Mode::MayEnd, "ListItem", "NEOL_T0_of_ListItem_T0_of_ListItem");
    while (Next(xState, Cond0_of_ListItem) == T_EOL && !TestIsListEnumerator(xState) &&
           !TestIsEmptyLine(xState)) {
        Take(xState, T_EOL, Expect::Neol, Mode::Alone, "ListItem", "EOL_T1_of_ListItem_T1_of_ListItem");
        Take(xState, T_NEOL, Expect::Eol, Mode::MayEnd, "ListItem", "NEOL_T2_of_ListItem_T2_of_ListItem");
    }
}

void CText2HtmlParser::SubParseSplitListItem(State& xState, const std::string& xText,
                                             std::string& xEnumerator, std::string& xItemText) {
    CLW_SubParseState sub(xState, xText.data(), xText.data() + xText.size());
    First(sub, Expect::Enumerator, Production::SplitListItem, "SplitListItem");
    SplitListItem(sub, Expect::Enumerator, Skip::None, Mode::Alone, xEnumerator, xItemText);
}

void CText2HtmlParser::SplitListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode,
                                     std::string& xEnumerator, std::string& xItemText) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::SplitListItem, "SplitListItem");
    Take(xState, T_LIST_ENUMERATOR, Expect::None, Mode::MayEnd, "SplitListItem",
         "LIST_ENUMERATOR_T0_of_SplitListItem");
    // The enumerator is the matched token's text, and the item text is sub-string -2 of that
    // token.
    xEnumerator = xState.GetTokenText();
    xItemText = xState.GetSubString(-2, true);
}

void CText2HtmlParser::WriteList(State& xState, const CLW_Vector<std::string>& xItems,
                                 const std::string& xListType) {
    // "-" gives a bullet list; any other enumerator gives an ordered list. A trailing period is
    // removed for its type attribute, so "1." gives type="1" and "a" gives type="a".
    const bool bullets = xListType == "-";
    Indented(xState) << "<table><tr><td>\n";
    if (bullets) {
        Indented(xState) << "<ul>\n";
    } else {
        const std::string type =
            xListType.ends_with('.') ? xListType.substr(0, xListType.size() - 1) : xListType;
        Indented(xState) << "<ol type=\"" << type << "\">\n";
    }
    // The items are indented two steps deeper than the table and list tags. PopIndent restores the
    // previous depth before the closing tags.
    xState.IncrIndent(2);
    for (const std::string& item : xItems) {
        Indented(xState) << "<li>";
        // Continuation lines of an item are joined to its first line with one blank.
        const std::vector<std::string> lines = SplitLines(item);
        SubParsePrintNSpace(xState, lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // Continuation lines lose their leading blanks and tabs, and a line of only blanks is
            // skipped without adding a blank.
            const std::size_t text = lines[i].find_first_not_of(" \t");
            if (text == std::string::npos) continue;
            xState.out() << " ";
            SubParsePrintNSpace(xState, lines[i].substr(text));
        }
        xState.out() << "</li>\n";
    }
    xState.PopIndent();
    Indented(xState) << (bullets ? "</ul>" : "</ol>") << "\n";
    Indented(xState) << "</td></tr></table>\n";
}

} // namespace loom
