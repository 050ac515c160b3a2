// The table productions:
//   Table        := &isIndentedText Tbl_Indented | Tbl
//   Tbl          := &hasHeader Row [ SPACES ] EOL HEADER_LINE Row [ SPACES ]
//                     ( EOL ( EOF | Row [ SPACES ] ) )*
//                 | Row [ SPACES ] ( EOL ( EOF | Row [ SPACES ] ) )+
//   Tbl_Indented := &hasHeader_Indented SPACES Row [ SPACES ] EOL SPACES HEADER_LINE SPACES Row
//                     ( [ SPACES ] EOL ( EOF | SPACES Row ) )*
//                 | SPACES Row ( [ SPACES ] EOL ( EOF | SPACES Row ) )+
//   Row          := NSpace+ ( TAB_CELL | WS_CELL )+
// and the look-ahead production of a table row (LookAheadRow is Row's):
//   RowTest      := NSpace+ [ SKIP32 ] TAB [ SKIP34 ] NSpace+ [ SKIP35 ] EOL
// EOF ends a table's repetition.

#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlTokens.h"

namespace loom {
using namespace text2html;
using enum Element;

// Parses the rows into a Node tree before any output, then chooses a layout. If every row has the
// same column count, the grid writers emit one cell per separator. Otherwise BuildTable takes
// column start positions from the row with the most columns, and the width writers place words by
// character position.
void CText2HtmlParser::Table(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Table, "Table");
    // The branch conditions here, in Tbl and in Tbl_Indented scan with the numbers the grammar's
    // generator gave them, entries of other rules' elements; no message of the converter shows them.
    Node table;
    table.SetLabel("Table");
    bool indented = false;
    // A leading SPACES token alone does not make an indented table; the look-ahead
    // TestIsIndentedText must also accept. Otherwise a word token starts a plain table.
    if (Next(xState, If1_of_If0_of_PartOfText) == T_SPACES && TestIsIndentedText(xState)) {
        Tbl_Indented(xState, Expect::None, Skip::None, Mode::MayEnd, table);
        indented = true;
    } else if (IsWordToken(Next(xState, If0_of_PartOfText))) {
        Tbl(xState, Expect::None, Skip::None, Mode::MayEnd, table);
    } else {
        ErrorUnexpected(xState, "Table", "If0_of_Table");
    }
    // The blockquote tags enclose the whole table output and are written only for the indented
    // form.
    if (indented) Indented(xState) << "<blockquote>\n";
    // Example: rows counting 2, 2 and 2 take the grid layout; rows counting 2 and 3 take the width
    // layout.
    if (HasEqualColumnCounts(xState, table)) {
        bool firstItem = true;
        bool newCell = false;
        m_GridTableWriters(xState, table, firstItem, newCell);
    } else {
        // starts receives the column start offsets that the cursor later walks. The cursor holds a
        // pointer to starts, and both live in this block.
        IntVector starts;
        IntCursor cursor(&starts);
        BuildTable(xState, table, starts);
        int position = 0;
        int cells = 0;
        m_WidthTableWriters(xState, table, cursor, position, cells);
    }
    if (indented) Indented(xState) << "</blockquote>\n";
}

// Takes a SPACES token only when one is next, expecting a line break after it. The mode and names
// are passed to Take for its messages.
void CText2HtmlParser::OptionalSpaces(State& xState, Element xElement, Mode xMode, const char* xProd,
                                      const char* xOccurrence) {
    if (Next(xState, xElement) == T_SPACES) Take(xState, T_SPACES, Expect::Eol, xMode, xProd, xOccurrence);
}

// The header branch runs only if TestHasHeader accepts: row, line break, header line, row, then
// any number of further lines. The other branch demands at least one line break after the first
// row, so one line with no header is not parsed as a table here.
void CText2HtmlParser::Tbl(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Tbl, "Tbl");
    if (IsWordToken(Next(xState, Alt0_of_Rep0_of_Unformatted)) && TestHasHeader(xState)) {
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        OptionalSpaces(xState, Opt0_of_If0_of_Tbl, Mode::Alone, "Tbl", "SPACES_T0_of_Tbl");
        Take(xState, T_EOL, Expect::HeaderLine, Mode::MayEnd, "Tbl", "EOL_T1_of_Tbl");
        Take(xState, T_HEADER_LINE, Expect::Word, Mode::MayEnd, "Tbl", "HEADER_LINE_T2_of_Tbl");
        // The HEADER_LINE node sits right after the first Row node. IsHeaderRow tests a row's next
        // sibling, so only that first row is written with th cells. HasEqualColumnCounts skips the
        // marker.
        xTable.AddChild("HEADER_LINE", "");
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        OptionalSpaces(xState, Opt1_of_If0_of_Tbl, Mode::MayEnd, "Tbl", "SPACES_T3_of_Tbl");
        // The loop ends when no line break follows, or when EOF was taken and the break flag set.
        // The flag is cleared afterwards so it does not end a caller's repetition.
        while (Next(xState, OptRep0_of_If0_of_Tbl) == T_EOL) {
            Take(xState, T_EOL, Expect::EofOrWord, Mode::MayEnd, "Tbl", "EOL_T4_of_Tbl");
            const int id = Next(xState, Alt0_of_OptRep0_of_If0_of_Tbl);
            if (id == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl", "EOF_T6_of_Tbl");
                xState.SetBreak(true);
            } else if (IsWordToken(id)) {
                Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
                OptionalSpaces(xState, Opt2_of_Alt0_of_OptRep0_of_If0_of_Tbl, Mode::MayEnd, "Tbl",
                               "SPACES_T5_of_Tbl");
            } else {
                ErrorUnexpected(xState, "Tbl", "Alt0_of_OptRep0_of_If0_of_Tbl");
            }
            if (xState.IsBreak()) break;
        }
        xState.SetBreak(false);
    } else if (IsWordToken(Next(xState, Sem2_of_Alt0_of_Rep0_of_Unformatted))) {
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        OptionalSpaces(xState, Opt3_of_If0_of_Tbl, Mode::MayEnd, "Tbl", "SPACES_T7_of_Tbl");
        // The do-while matches the grammar's "+": the first row must be followed by at least one
        // line break.
        do {
            Take(xState, T_EOL, Expect::EofOrWord, Mode::MayEnd, "Tbl", "EOL_T8_of_Tbl");
            const int id = Next(xState, Alt1_of_Rep0_of_If0_of_Tbl);
            if (id == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl", "EOF_T10_of_Tbl");
                xState.SetBreak(true);
            } else if (IsWordToken(id)) {
                Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
                OptionalSpaces(xState, Opt4_of_Alt1_of_Rep0_of_If0_of_Tbl, Mode::MayEnd, "Tbl",
                               "SPACES_T9_of_Tbl");
            } else {
                ErrorUnexpected(xState, "Tbl", "Alt1_of_Rep0_of_If0_of_Tbl");
            }
        } while (!xState.IsBreak() && Next(xState, Rep0_of_If0_of_Tbl) == T_EOL);
        xState.SetBreak(false);
    } else {
        ErrorUnexpected(xState, "Tbl", "If0_of_Tbl");
    }
}

// Same shape as Tbl, but every row is preceded by SPACES, and the header line has SPACES on both
// sides. A row's trailing spaces are taken at the top of the next pass, before its line break.
void CText2HtmlParser::Tbl_Indented(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Tbl_Indented, "Tbl_Indented");
    // Both branches test the same token. The header branch additionally needs
    // TestHasHeaderIndented to accept.
    if (Next(xState, Alt0_of_OptRep4_of_OptRep3_of_Content) == T_SPACES && TestHasHeaderIndented(xState)) {
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T0_of_Tbl_Indented");
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        OptionalSpaces(xState, Opt0_of_If0_of_Tbl_Indented, Mode::Alone, "Tbl_Indented",
                       "SPACES_T1_of_Tbl_Indented");
        Take(xState, T_EOL, Expect::Spaces, Mode::MayEnd, "Tbl_Indented", "EOL_T2_of_Tbl_Indented");
        Take(xState, T_SPACES, Expect::HeaderLine, Mode::MayEnd, "Tbl_Indented", "SPACES_T3_of_Tbl_Indented");
        Take(xState, T_HEADER_LINE, Expect::Spaces, Mode::MayEnd, "Tbl_Indented",
             "HEADER_LINE_T4_of_Tbl_Indented");
        xTable.AddChild("HEADER_LINE", "");
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T5_of_Tbl_Indented");
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        // SPACES keeps the loop going as well as EOL, because the previous row's trailing spaces
        // are only taken inside the body.
        for (int id = Next(xState, OptRep0_of_If0_of_Tbl_Indented); id == T_EOL || id == T_SPACES;
             id = Next(xState, OptRep0_of_If0_of_Tbl_Indented)) {
            OptionalSpaces(xState, Opt1_of_OptRep0_of_If0_of_Tbl_Indented, Mode::Alone, "Tbl_Indented",
                           "SPACES_T6_of_Tbl_Indented");
            Take(xState, T_EOL, Expect::EofOrSpaces, Mode::MayEnd, "Tbl_Indented", "EOL_T7_of_Tbl_Indented");
            const int next = Next(xState, Alt0_of_OptRep0_of_If0_of_Tbl_Indented);
            if (next == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl_Indented", "EOF_T9_of_Tbl_Indented");
                xState.SetBreak(true);
            } else if (next == T_SPACES) {
                Take(xState, T_SPACES, Expect::Word, Mode::Alone, "Tbl_Indented",
                     "SPACES_T8_of_Tbl_Indented");
                Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
            } else {
                ErrorUnexpected(xState, "Tbl_Indented", "Alt0_of_OptRep0_of_If0_of_Tbl_Indented");
            }
            if (xState.IsBreak()) break;
        }
        xState.SetBreak(false);
    } else if (Next(xState, Alt0_of_OptRep4_of_OptRep3_of_Content) == T_SPACES) {
        Take(xState, T_SPACES, Expect::Word, Mode::MayEnd, "Tbl_Indented", "SPACES_T10_of_Tbl_Indented");
        Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
        // id only feeds the loop condition. It is read after the break check, so a taken EOF ends
        // the loop without a further look-ahead.
        int id = 0;
        do {
            OptionalSpaces(xState, Opt2_of_Rep0_of_If0_of_Tbl_Indented, Mode::Alone, "Tbl_Indented",
                           "SPACES_T11_of_Tbl_Indented");
            Take(xState, T_EOL, Expect::EofOrSpaces, Mode::MayEnd, "Tbl_Indented", "EOL_T12_of_Tbl_Indented");
            const int next = Next(xState, Alt1_of_Rep0_of_If0_of_Tbl_Indented);
            if (next == T_EOF) {
                Take(xState, T_EOF, Expect::Eps, Mode::MayEnd, "Tbl_Indented", "EOF_T14_of_Tbl_Indented");
                xState.SetBreak(true);
            } else if (next == T_SPACES) {
                Take(xState, T_SPACES, Expect::Word, Mode::Alone, "Tbl_Indented",
                     "SPACES_T13_of_Tbl_Indented");
                Row(xState, Expect::EolOrSpaces, Skip::None, Mode::MayEnd, xTable);
            } else {
                ErrorUnexpected(xState, "Tbl_Indented", "Alt1_of_Rep0_of_If0_of_Tbl_Indented");
            }
            if (xState.IsBreak()) break;
            id = Next(xState, Rep0_of_If0_of_Tbl_Indented);
        } while (id == T_EOL || id == T_SPACES);
        xState.SetBreak(false);
    } else {
        ErrorUnexpected(xState, "Tbl_Indented", "If0_of_Tbl_Indented");
    }
}

// Adds a Row child to the table with one item node per piece. Each word of the first cell becomes
// NSPACE with the NSpace rule's full text. A TAB_CELL becomes TAB (sub-match 1) and NSPACE
// (sub-match 2), and a WS_CELL becomes WS and NSPACE (sub-match 1). Example: "ab<tab>cd" gives
// NSPACE "ab", TAB, NSPACE "cd".
void CText2HtmlParser::Row(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable) {
    auto guard = Enter(xState, xEnd, xSkip, xMode, Production::Row, "Row");
    Node items = xTable.AddChild("Row", "");
    do {
        NSpace(xState, Expect::WordOrCell, Skip::None, Mode::Alone);
        items.AddChild("NSPACE", xState.GetLastRuleFullText());
    } while (!xState.IsBreak() && IsWordToken(Next(xState, Rep0_of_Row)));
    xState.SetBreak(false);
    for (;;) {
        const int id = Next(xState, Alt0_of_Rep1_of_Row);
        if (id == T_TAB_CELL) {
            Take(xState, T_TAB_CELL, Expect::Cell, Mode::MayEnd, "Row",
                 "TAB_CELL_T0_of_Row_T0_of_Row_T0_of_Row");
            items.AddChild("TAB", xState.GetSubString(1, true));
            items.AddChild("NSPACE", xState.GetSubString(2, true));
        } else if (id == T_WS_CELL) {
            Take(xState, T_WS_CELL, Expect::Cell, Mode::MayEnd, "Row",
                 "WS_CELL_T1_of_Row_T1_of_Row_T1_of_Row");
            // WS always stores one blank, whatever whitespace was matched. MeasureWs and
            // WriteWidthWs likewise advance the position by exactly 1.
            items.AddChild("WS", " ");
            items.AddChild("NSPACE", xState.GetSubString(1, true));
        } else {
            ErrorUnexpected(xState, "Row", "Alt0_of_Rep1_of_Row");
        }
        // A break set by a nested take ends the cell repetition; the flag is cleared on leaving so
        // it does not leak to Tbl.
        if (xState.IsBreak()) break;
        const int next = Next(xState, Rep1_of_Row);
        if (next != T_TAB_CELL && next != T_WS_CELL) break;
    }
    xState.SetBreak(false);
}

// Mirrors Row's token sequence with Next3 and Test, building no nodes and writing nothing. It
// returns false at the first token Row would not accept.
bool CText2HtmlParser::LookAheadRow(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::Row, "Row");
    do {
        if (!LookAheadNSpace(xState, Expect::WordOrCell, Skip::None, Mode::Alone)) return false;
    } while (!xState.IsBreak() && IsWordToken(Next3(xState, Rep0_of_Row)));
    xState.SetBreak(false);
    for (;;) {
        const int id = Next3(xState, Alt0_of_Rep1_of_Row);
        if ((id != T_TAB_CELL && id != T_WS_CELL) || !Test(xState, id, Expect::Cell, Mode::MayEnd))
            return false;
        if (xState.IsBreak()) break;
        const int next = Next3(xState, Rep1_of_Row);
        if (next != T_TAB_CELL && next != T_WS_CELL) break;
    }
    xState.SetBreak(false);
    return true;
}

// Accepts a line only if it has one or more words, a TAB, one or more words and then a line break.
// Optional skips are allowed before the tab, after it and before the break. Example: a line "Name"
// followed directly by its line break fails at the separator check, because the separator is EOL,
// not TAB.
bool CText2HtmlParser::RowTest(State& xState, Expect xEnd, Skip xSkip, Mode xMode) {
    auto guard = EnterSilent(xState, xEnd, xSkip, xMode, Production::RowTest, "RowTest");
    // The first cell, up to a separator or the line break.
    do {
        if (!LookAheadNSpace(xState, Expect::EolWordOrTab, Skip::Skip32, Mode::Alone)) return false;
    } while (IsWordToken(Next3(xState, Rep0_of_RowTest)));
    if (Next3(xState, Opt0_of_RowTest) == T_SKIP32) MatchSkip2(xState, T_SKIP32, "RowTest", "SKIP32");
    const int separator = Next3(xState, Alt0_of_RowTest);
    if (separator == T_EOL) Test(xState, T_EOL, Expect::None, Mode::Alone);
    if (separator != T_TAB || !Test(xState, T_TAB, Expect::EolOrWord, Mode::Alone, Skip::Skip34))
        return false;
    // The second cell: a word after the separator, then the rest of the line.
    if (Next3(xState, Opt1_of_RowTest) == T_SKIP34) MatchSkip2(xState, T_SKIP34, "RowTest", "SKIP34");
    const int second = Next3(xState, Alt1_of_RowTest);
    if (second == T_EOL) Test(xState, T_EOL, Expect::None, Mode::Alone);
    // A tab followed by anything but a word, such as the line break, rejects the line.
    if (!IsWordToken(second)) return false;
    do {
        if (!LookAheadNSpace(xState, Expect::EolOrWord, Skip::Skip35, Mode::Alone)) return false;
    } while (IsWordToken(Next3(xState, Rep1_of_Alt1_of_RowTest)));
    if (Next3(xState, Opt2_of_RowTest) == T_SKIP35) MatchSkip2(xState, T_SKIP35, "RowTest", "SKIP35");
    // The closing line break is both tested and scanned, and it may end the input.
    return TestAndScan(xState, T_EOL, Number(Expect::None), Number(Skip::None), Number(Mode::MayEnd),
                       "RowTest", "EOL_T3_of_RowTest");
}

// An empty table counts as equal. Every other row is compared with the first row's count from
// m_ColumnCounters, and the HEADER_LINE marker is left out. Example: counts 3, marker, 3, 3 give
// true.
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
