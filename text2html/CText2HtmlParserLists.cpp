#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;

namespace {

// The lines of a list item's text, each without its line break.
std::vector<std::string> SplitLines(const std::string& xText) {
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

void CText2HtmlParser::List(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuard(xState, xEnd, xSkip, xMode, 6, "List");
    CLW_Vector<std::string> items;
    std::string listType;
    std::string enumerator;
    std::string itemText;
    int start = xState.GetEndPos();
    ListItem(xState, 36, -1, 1);
    SubParseSplitListItem(xState, xState.GetText(start, xState.GetEndPos()), listType, itemText);
    items.push_back(itemText);
    items.ResetCursors(false);
    do {
        Take(xState, T_EOL, 5, 1, "List", "EOL_T0_of_List");
        start = xState.GetEndPos();
        const int id = Next(xState, 33);
        if (id == T_EOF) {
            Take(xState, T_EOF, -1, 1, "List", "EOF_T3_of_List");
            xState.SetBreak(true);
        } else if (id == T_LIST_ENUMERATOR) {
            Take(xState, T_LIST_ENUMERATOR, 6, 0, "List", "LIST_ENUMERATOR_T1_of_List");
            Take(xState, T_SPACES, 7, 0, "List", "SPACES_T2_of_List");
            ListItem(xState, 36, -1, 1);
            SubParseSplitListItem(xState, xState.GetText(start, xState.GetEndPos()), enumerator, itemText);
            items.push_back(itemText);
            items.ResetCursors(false);
        } else {
            ErrorUnexpected(xState, "List", "Alt0_of_Rep0_of_List");
        }
    } while (!xState.IsBreak() && Next(xState, 34) == T_EOL);
    xState.SetBreak(false);
    WriteList(xState, items, listType);
}

void CText2HtmlParser::ListItem(State& xState, int xEnd, int xSkip, int xMode) {
    auto guard = OpenGuard(xState, xEnd, xSkip, xMode, 11, "ListItem");
    do
        NSpace(xState, 3, -1, 1);
    while (IsWordToken(Next(xState, 56)));
    if (Next(xState, 57) == T_NEOL)
        Take(xState, T_NEOL, 36, 1, "ListItem", "NEOL_T0_of_ListItem_T0_of_ListItem");
    while (Next(xState, 58) == T_EOL && !TestIsListEnumerator(xState) && !TestIsEmptyLine(xState)) {
        Take(xState, T_EOL, 4, 0, "ListItem", "EOL_T1_of_ListItem_T1_of_ListItem");
        Take(xState, T_NEOL, 36, 1, "ListItem", "NEOL_T2_of_ListItem_T2_of_ListItem");
    }
}

void CText2HtmlParser::SubParseSplitListItem(State& xState, const std::string& xText,
                                             std::string& xEnumerator, std::string& xItemText) {
    CLW_SubParseState sub(xState, xText.data(), xText.data() + xText.size());
    ScanFirst(sub, 11, -1, 31, "SplitListItem", "");
    SplitListItem(sub, 11, -1, 0, xEnumerator, xItemText);
}

void CText2HtmlParser::SplitListItem(State& xState, int xEnd, int xSkip, int xMode, std::string& xEnumerator,
                                     std::string& xItemText) {
    auto guard = OpenGuard(xState, xEnd, xSkip, xMode, 31, "SplitListItem");
    Take(xState, T_LIST_ENUMERATOR, -1, 1, "SplitListItem", "LIST_ENUMERATOR_T0_of_SplitListItem");
    xEnumerator = xState.GetTokenText();
    xItemText = xState.GetSubString(-2, true);
}

void CText2HtmlParser::WriteList(State& xState, const CLW_Vector<std::string>& xItems,
                                 const std::string& xListType) {
    const bool bullets = xListType == "-";
    Indented(xState) << "<table><tr><td>\n";
    if (bullets) {
        Indented(xState) << "<ul>\n";
    } else {
        const std::string type =
            xListType.ends_with('.') ? xListType.substr(0, xListType.size() - 1) : xListType;
        Indented(xState) << "<ol type=\"" << type << "\">\n";
    }
    xState.IncrIndent(2);
    for (const std::string& item : xItems) {
        Indented(xState) << "<li>";
        // Continuation lines of an item are joined to its first line with one blank.
        const std::vector<std::string> lines = SplitLines(item);
        SubParsePrintNSpace(xState, lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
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
