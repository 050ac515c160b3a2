#include "text2html/CText2HtmlParser.h"

#include <algorithm>
#include <vector>

namespace loom {

namespace {

// The first row of a table with a header line is written with header cells.
bool IsHeaderRow(const CLW_Node<char>& xRow) {
    return xRow.NextSibling().GetLabel() == "HEADER_LINE";
}

const char* CellEnd(bool xHeader) {
    return xHeader ? "&nbsp;</th>" : "&nbsp;</td>";
}

const char* CellStart(bool xHeader) {
    return xHeader ? "<th>" : "<td>";
}

int Length(const CLW_Node<char>& xItem) {
    return static_cast<int>(xItem.GetValue().size());
}

bool IsColumnStart(const std::vector<int>& xStarts, int xPos) {
    return std::find(xStarts.begin(), xStarts.end(), xPos) != xStarts.end();
}

} // namespace

// The items of a row are walked in a loop, each operation updating the running values through
// its reference arguments, so that a long row never nests calls.

int CText2HtmlParser::CountColumnsDefault(State& xState, const Node& xNode) {
    int count = 0;
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling())
        count += m_ColumnCounters(xState, child);
    return count;
}

int CText2HtmlParser::CountColumnsRow(State& xState, const Node& xNode) {
    return CountColumnsDefault(xState, xNode);
}

int CText2HtmlParser::CountColumnsTab(State&, const Node&) {
    return 1;
}

void CText2HtmlParser::BuildTable(State& xState, const Node& xTable, IntVector& xStarts) {
    Node best;
    int bestCount = 0;
    for (Node row = xTable.FirstChild(); row != Node::npos; row = row.NextSibling()) {
        const int count = m_ColumnCounters(xState, row);
        if (count > bestCount) {
            best = row;
            bestCount = count;
        }
    }
    int position = 0;
    bool startsCell = false;
    m_ColumnMeasurers(xState, best, xStarts, position, startsCell);
}

void CText2HtmlParser::MeasureDefault(State&, const Node&, IntVector&, int&, bool&) {}

void CText2HtmlParser::MeasureRow(State& xState, const Node& xNode, IntVector& xStarts, int&, bool&) {
    Node item = xNode.FirstChild();
    int position = 0;
    bool startsCell = item.GetLabel() == "NSPACE";
    for (; item != Node::npos; item = item.NextSibling())
        m_ColumnMeasurers(xState, item, xStarts, position, startsCell);
}

void CText2HtmlParser::MeasureNSpace(State&, const Node& xNode, IntVector& xStarts, int& xPos,
                                     bool& xStartsCell) {
    if (xStartsCell) {
        xStarts.push_back(xPos);
        xStarts.ResetCursors(false);
    }
    xPos += Length(xNode);
    xStartsCell = false;
}

void CText2HtmlParser::MeasureTab(State&, const Node& xNode, IntVector&, int& xPos, bool& xStartsCell) {
    xPos += Length(xNode);
    xStartsCell = true;
}

void CText2HtmlParser::MeasureWs(State&, const Node&, IntVector&, int& xPos, bool& xStartsCell) {
    xPos += 1;
    xStartsCell = false;
}

void CText2HtmlParser::WriteWidthTable(State& xState, const Node& xNode, IntCursor& xCursor, int&,
                                       int& xCells) {
    Indented(xState) << "<table ID=\"table\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n";
    xState.IncrIndent(2);
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling()) {
        xCursor.Reset(false);
        xCursor.Next();
        int position = 0;
        int cells = xCells;
        m_WidthTableWriters(xState, child, xCursor, position, cells);
    }
    xState.PopIndent();
    Indented(xState) << "</table>\n";
}

void CText2HtmlParser::WriteWidthDefault(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos,
                                         int& xCells) {
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling()) {
        int position = xPos;
        int cells = xCells;
        m_WidthTableWriters(xState, child, xCursor, position, cells);
    }
}

void CText2HtmlParser::WriteWidthRow(State& xState, const Node& xNode, IntCursor& xCursor, int&,
                                     int& xCells) {
    Indented(xState) << "<tr>\n";
    xState.IncrIndent(2);
    int position = 0;
    int cells = xCells;
    for (Node item = xNode.FirstChild(); item != Node::npos; item = item.NextSibling())
        m_WidthTableWriters(xState, item, xCursor, position, cells);
    xState.out() << CellEnd(IsHeaderRow(xNode)) << "\n";
    xState.PopIndent();
    Indented(xState) << "</tr>\n";
}

void CText2HtmlParser::WriteWidthNSpace(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos,
                                        int& xCells) {
    const bool header = IsHeaderRow(xNode.Parent());
    bool opened = false;
    if (!xCursor.AtEnd()) {
        // Column starts rise and the open cell is column xCells, whose start lies before this
        // word; so the search for the word's column can begin there.
        const IntVector& starts = *xCursor.GetContainer();
        for (int column = xCells; column < static_cast<int>(starts.size()); ++column) {
            const int value = starts[column];
            if (value < xPos) continue;
            if (value == xPos) {
                if (column > 0) {
                    xState.out() << CellEnd(header) << "\n";
                    ++xCells;
                }
                for (; xCells < column; ++xCells)
                    Indented(xState) << "<td>&nbsp;</td>\n";
                Indented(xState) << CellStart(header) << "&nbsp;";
                SubParsePrintNSpace(xState, xNode.GetValue());
                // Past every column up to this one, also the skipped ones: the cursor then
                // shows the next start, and a blank before a word that stays in this cell is kept.
                while (!xCursor.AtEnd() && xCursor.Value() <= xPos)
                    xCursor.Next();
                opened = true;
            }
            break;
        }
    }
    if (!opened) ContinueCell(xState, xNode);
    xPos += Length(xNode);
}

void CText2HtmlParser::WriteWidthTab(State&, const Node& xNode, IntCursor&, int& xPos, int&) {
    xPos += Length(xNode);
}

void CText2HtmlParser::WriteWidthWs(State& xState, const Node&, IntCursor& xCursor, int& xPos, int&) {
    // The blank is dropped only before a word that opens a cell; a word that stays in the open
    // cell, also one behind a column start it did not reach exactly, is kept apart from the last.
    if (xCursor.AtEnd() || !IsColumnStart(*xCursor.GetContainer(), xPos + 1)) xState.out() << " ";
    xPos += 1;
}

void CText2HtmlParser::WriteGridTable(State& xState, const Node& xNode, bool&, bool&) {
    Indented(xState) << "<table ID=\"table\" BORDER=\"2\" CELLSPACING=\"0\" CELLPADDING=\"2\">\n";
    xState.IncrIndent(2);
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling()) {
        bool firstItem = true;
        bool newCell = true;
        m_GridTableWriters(xState, child, firstItem, newCell);
    }
    xState.PopIndent();
    Indented(xState) << "</table>";
}

void CText2HtmlParser::WriteGridDefault(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell) {
    for (Node child = xNode.FirstChild(); child != Node::npos; child = child.NextSibling()) {
        bool firstItem = xFirstItem;
        bool newCell = xNewCell;
        m_GridTableWriters(xState, child, firstItem, newCell);
    }
}

void CText2HtmlParser::WriteGridRow(State& xState, const Node& xNode, bool&, bool&) {
    Indented(xState) << "<tr>\n";
    xState.IncrIndent(2);
    bool firstItem = true;
    bool newCell = true;
    for (Node item = xNode.FirstChild(); item != Node::npos; item = item.NextSibling())
        m_GridTableWriters(xState, item, firstItem, newCell);
    xState.out() << CellEnd(IsHeaderRow(xNode)) << "\n";
    xState.PopIndent();
    Indented(xState) << "</tr>\n";
}

void CText2HtmlParser::WriteGridNSpace(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell) {
    const bool header = IsHeaderRow(xNode.Parent());
    if (!xFirstItem && xNewCell) xState.out() << CellEnd(header) << "\n";
    if (xNewCell) Indented(xState) << CellStart(header);
    SubParsePrintNSpace(xState, xNode.GetValue());
    xFirstItem = false;
    xNewCell = false;
}

void CText2HtmlParser::WriteGridTab(State&, const Node&, bool&, bool& xNewCell) {
    xNewCell = true;
}

void CText2HtmlParser::WriteGridWs(State& xState, const Node&, bool&, bool& xNewCell) {
    xState.out() << " ";
    xNewCell = false;
}

void CText2HtmlParser::ContinueCell(State& xState, const Node& xItem) {
    // A word that goes on in the open cell after a separator keeps a blank from the word before.
    if (xItem.PrevSibling().GetLabel() == "TAB") xState.out() << " ";
    SubParsePrintNSpace(xState, xItem.GetValue());
}

} // namespace loom
