#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlChildAppender.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;

void CText2HtmlParser::Table(State& xState, Follow xFollow) {
    auto guard = Enter(xState, xFollow, Production::Table, "Table");
    Node table;
    table.SetLabel("Table");
    ChildAppender rows(table);
    bool indented = false;
    if (Next(xState, 17) == T_SPACES && TestIsIndentedText(xState)) {
        Tbl_Indented(xState, MayEnd(Expect::None), rows);
        indented = true;
    } else if (IsWordToken(Next(xState, 18))) {
        Tbl(xState, MayEnd(Expect::None), rows);
    } else {
        ErrorUnexpected(xState, "Table", "If0_of_Table");
    }
    rows.Finish();
    if (indented) Indented(xState) << "<blockquote>\n";
    if (HasEqualColumnCounts(xState, table)) {
        bool firstItem = true;
        bool newCell = false;
        m_GridTableWriters(xState, table, firstItem, newCell);
    } else {
        IntVector starts;
        IntCursor cursor(&starts);
        BuildTable(xState, table, starts);
        int position = 0;
        int cells = 0;
        m_WidthTableWriters(xState, table, cursor, position, cells);
    }
    if (indented) Indented(xState) << "</blockquote>\n";
}

void CText2HtmlParser::OptionalSpaces(State& xState, int xElement, Mode xMode, const char* xProd,
                                      const char* xOccurrence) {
    if (Next(xState, xElement) == T_SPACES) Take(xState, T_SPACES, Expect::Eol, xMode, xProd, xOccurrence);
}

void CText2HtmlParser::Tbl(State& xState, Follow xFollow, ChildAppender& xTable) {
    auto guard = Enter(xState, xFollow, Production::Tbl, "Tbl");
    if (IsWordToken(Next(xState, 23)) && TestHasHeader(xState)) {
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        OptionalSpaces(xState, 65, Mode::Alone, "Tbl", "SPACES_T0_of_Tbl");
        Take(xState, T_EOL, Expect::HeaderLine, Mode::MayEnd, "Tbl", "EOL_T1_of_Tbl");
        Take(xState, T_HEADER_LINE, Expect::Word, Mode::MayEnd, "Tbl", "HEADER_LINE_T2_of_Tbl");
        xTable.Add("HEADER_LINE", "");
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        OptionalSpaces(xState, 67, Mode::MayEnd, "Tbl", "SPACES_T3_of_Tbl");
        while (Next(xState, 70) == T_EOL) {
            Take(xState, T_EOL, Expect::EofOrWord, Mode::MayEnd, "Tbl", "EOL_T4_of_Tbl");
            const int id = Next(xState, 69);
            if (id == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl", "EOF_T6_of_Tbl");
                xState.SetBreak(true);
            } else if (IsWordToken(id)) {
                Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
                OptionalSpaces(xState, 68, Mode::MayEnd, "Tbl", "SPACES_T5_of_Tbl");
            } else {
                ErrorUnexpected(xState, "Tbl", "Alt0_of_OptRep0_of_If0_of_Tbl");
            }
            if (xState.IsBreak()) break;
        }
        xState.SetBreak(false);
    } else if (IsWordToken(Next(xState, 26))) {
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        OptionalSpaces(xState, 71, Mode::MayEnd, "Tbl", "SPACES_T7_of_Tbl");
        do {
            Take(xState, T_EOL, Expect::EofOrWord, Mode::MayEnd, "Tbl", "EOL_T8_of_Tbl");
            const int id = Next(xState, 73);
            if (id == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl", "EOF_T10_of_Tbl");
                xState.SetBreak(true);
            } else if (IsWordToken(id)) {
                Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
                OptionalSpaces(xState, 72, Mode::MayEnd, "Tbl", "SPACES_T9_of_Tbl");
            } else {
                ErrorUnexpected(xState, "Tbl", "Alt1_of_Rep0_of_If0_of_Tbl");
            }
        } while (!xState.IsBreak() && Next(xState, 74) == T_EOL);
        xState.SetBreak(false);
    } else {
        ErrorUnexpected(xState, "Tbl", "If0_of_Tbl");
    }
}

void CText2HtmlParser::Tbl_Indented(State& xState, Follow xFollow, ChildAppender& xTable) {
    auto guard = Enter(xState, xFollow, Production::Tbl_Indented, "Tbl_Indented");
    if (Next(xState, 12) == T_SPACES && TestHasHeaderIndented(xState)) {
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T0_of_Tbl_Indented");
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        OptionalSpaces(xState, 76, Mode::Alone, "Tbl_Indented", "SPACES_T1_of_Tbl_Indented");
        Take(xState, T_EOL, Expect::Spaces, Mode::MayEnd, "Tbl_Indented", "EOL_T2_of_Tbl_Indented");
        Take(xState, T_SPACES, Expect::HeaderLine, Mode::MayEnd, "Tbl_Indented", "SPACES_T3_of_Tbl_Indented");
        Take(xState, T_HEADER_LINE, Expect::Spaces, Mode::MayEnd, "Tbl_Indented",
             "HEADER_LINE_T4_of_Tbl_Indented");
        xTable.Add("HEADER_LINE", "");
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T5_of_Tbl_Indented");
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        for (int id = Next(xState, 80); id == T_EOL || id == T_SPACES; id = Next(xState, 80)) {
            OptionalSpaces(xState, 78, Mode::Alone, "Tbl_Indented", "SPACES_T6_of_Tbl_Indented");
            Take(xState, T_EOL, Expect::EofOrSpaces, Mode::MayEnd, "Tbl_Indented", "EOL_T7_of_Tbl_Indented");
            const int next = Next(xState, 79);
            if (next == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl_Indented", "EOF_T9_of_Tbl_Indented");
                xState.SetBreak(true);
            } else if (next == T_SPACES) {
                Take(xState, T_SPACES, Expect::Word, Mode::Alone, "Tbl_Indented",
                     "SPACES_T8_of_Tbl_Indented");
                Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
            } else {
                ErrorUnexpected(xState, "Tbl_Indented", "Alt0_of_OptRep0_of_If0_of_Tbl_Indented");
            }
            if (xState.IsBreak()) break;
        }
        xState.SetBreak(false);
    } else if (Next(xState, 12) == T_SPACES) {
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T10_of_Tbl_Indented");
        Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
        int id = 0;
        do {
            OptionalSpaces(xState, 81, Mode::Alone, "Tbl_Indented", "SPACES_T11_of_Tbl_Indented");
            Take(xState, T_EOL, Expect::EofOrSpaces, Mode::MayEnd, "Tbl_Indented", "EOL_T12_of_Tbl_Indented");
            const int next = Next(xState, 82);
            if (next == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl_Indented", "EOF_T14_of_Tbl_Indented");
                xState.SetBreak(true);
            } else if (next == T_SPACES) {
                Take(xState, T_SPACES, Expect::Word, Mode::Alone, "Tbl_Indented",
                     "SPACES_T13_of_Tbl_Indented");
                Row(xState, MayEnd(Expect::EolOrSpaces), xTable);
            } else {
                ErrorUnexpected(xState, "Tbl_Indented", "Alt1_of_Rep0_of_If0_of_Tbl_Indented");
            }
            if (xState.IsBreak()) break;
            id = Next(xState, 83);
        } while (id == T_EOL || id == T_SPACES);
        xState.SetBreak(false);
    } else {
        ErrorUnexpected(xState, "Tbl_Indented", "If0_of_Tbl_Indented");
    }
}

void CText2HtmlParser::Row(State& xState, Follow xFollow, ChildAppender& xTable) {
    auto guard = Enter(xState, xFollow, Production::Row, "Row");
    ChildAppender items(xTable.Add("Row", ""));
    do {
        NSpace(xState, Alone(Expect::WordOrCell));
        items.Add("NSPACE", xState.GetLastRuleFullText());
    } while (!xState.IsBreak() && IsWordToken(Next(xState, 97)));
    xState.SetBreak(false);
    for (;;) {
        const int id = Next(xState, 99);
        if (id == T_TAB_CELL) {
            Take(xState, T_TAB_CELL, Expect::Cell, Mode::MayEnd, "Row",
                 "TAB_CELL_T0_of_Row_T0_of_Row_T0_of_Row");
            items.Add("TAB", xState.GetSubString(1, true));
            items.Add("NSPACE", xState.GetSubString(2, true));
        } else if (id == T_WS_CELL) {
            Take(xState, T_WS_CELL, Expect::Cell, Mode::MayEnd, "Row",
                 "WS_CELL_T1_of_Row_T1_of_Row_T1_of_Row");
            items.Add("WS", " ");
            items.Add("NSPACE", xState.GetSubString(1, true));
        } else {
            ErrorUnexpected(xState, "Row", "Alt0_of_Rep1_of_Row");
        }
        if (xState.IsBreak()) break;
        const int next = Next(xState, 101);
        if (next != T_TAB_CELL && next != T_WS_CELL) break;
    }
    xState.SetBreak(false);
    items.Finish();
}

bool CText2HtmlParser::LookAheadRow(State& xState, Follow xFollow) {
    auto guard = EnterSilent(xState, xFollow, Production::Row, "Row");
    do {
        if (!LookAheadNSpace(xState, Alone(Expect::WordOrCell))) return false;
    } while (!xState.IsBreak() && IsWordToken(Next3(xState, 97)));
    xState.SetBreak(false);
    for (;;) {
        const int id = Next3(xState, 99);
        if ((id != T_TAB_CELL && id != T_WS_CELL) || !Test(xState, id, Expect::Cell, Mode::MayEnd))
            return false;
        if (xState.IsBreak()) break;
        const int next = Next3(xState, 101);
        if (next != T_TAB_CELL && next != T_WS_CELL) break;
    }
    xState.SetBreak(false);
    return true;
}

bool CText2HtmlParser::RowTest(State& xState, Follow xFollow) {
    auto guard = EnterSilent(xState, xFollow, Production::RowTest, "RowTest");
    // The first cell, up to a separator or the line break.
    do {
        if (!LookAheadNSpace(xState, Alone(Expect::EolWordOrTab, Skip::Skip32))) return false;
    } while (IsWordToken(Next3(xState, 117)));
    if (Next3(xState, 118) == T_SKIP32) MatchSkip2(xState, T_SKIP32, "RowTest", "SKIP32");
    const int separator = Next3(xState, 119);
    if (separator == T_EOL) Test(xState, T_EOL, Expect::None, Mode::Alone);
    if (separator != T_TAB || !Test(xState, T_TAB, Expect::EolOrWord, Mode::Alone, Skip::Skip34))
        return false;
    // The second cell: a word after the separator, then the rest of the line.
    if (Next3(xState, 120) == T_SKIP34) MatchSkip2(xState, T_SKIP34, "RowTest", "SKIP34");
    const int second = Next3(xState, 122);
    if (second == T_EOL) Test(xState, T_EOL, Expect::None, Mode::Alone);
    if (!IsWordToken(second)) return false;
    do {
        if (!LookAheadNSpace(xState, Alone(Expect::EolOrWord, Skip::Skip35))) return false;
    } while (IsWordToken(Next3(xState, 121)));
    if (Next3(xState, 123) == T_SKIP35) MatchSkip2(xState, T_SKIP35, "RowTest", "SKIP35");
    return TestAndScan(xState, T_EOL, Number(Expect::None), Number(Skip::None), Number(Mode::MayEnd),
                       "RowTest", "EOL_T3_of_RowTest");
}

bool CText2HtmlParser::HasEqualColumnCounts(State& xState, const Node& xTable) {
    Node row = xTable.FirstChild();
    if (row == Node::npos) return true;
    const int count = m_ColumnCounters(xState, row);
    for (row = row.NextSibling(); row != Node::npos; row = row.NextSibling()) {
        if (row.GetLabel() != "HEADER_LINE" && m_ColumnCounters(xState, row) != count) return false;
    }
    return true;
}

} // namespace loom
