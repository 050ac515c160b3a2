#pragma once
/// loom::CText2HtmlParser, the text-to-HTML converter: a recursive-descent parser on the
/// parser runtime that turns the plain text of a page into HTML, either the body of a page
/// (ParseContent) or a whole HTML document (ParseText2Html), written to its plug-in's stream.

#include "runtime/CLW_LAParseState.h"
#include "runtime/CLW_Map.h"
#include "runtime/CLW_Mstrfun.h"
#include "runtime/CLW_Node.h"
#include "runtime/CLW_ParseStatePlugin.h"
#include "runtime/CLW_Parser.h"
#include "runtime/CLW_Vector.h"
#include "text2html/Text2HtmlGrammar.h"
#include "text2html/Text2HtmlOutput.h"

#include <ostream>
#include <string>
#include <string_view>

namespace loom {

namespace text2html {
enum class Element : int;
} // namespace text2html

/// The converter. Build it once, add the user's replacements, then run any number of parses.
class CText2HtmlParser : public CLW_Parser<char, CLW_ParseStatePlugin<char>> {
public:
    using Plugin = CLW_ParseStatePlugin<char>;  ///< the standard plug-in
    using State = CLW_ParseState<char, Plugin>; ///< the state of one parse
    using Node = CLW_Node<char>;                ///< a node of a table tree
    using IntVector = CLW_Vector<int>;          ///< column start positions
    using IntCursor = IntVector::cursor_type;   ///< a cursor over the column starts
    using Expect = text2html::Expect;           ///< a look-ahead state
    using Skip = text2html::Skip;               ///< a skip scanner
    using Mode = text2html::Mode;               ///< how the next token is scanned
    using Production = text2html::Production;   ///< a production's number
    using Element = text2html::Element;         ///< an element of the grammar

    /// A converter with its scanner tables built.
    CText2HtmlParser();
    ~CText2HtmlParser() override;

    /// Converts [xBegin, xEnd) into a whole HTML document on the plug-in's stream (a plug-in on
    /// standard output when xPlugin is null). Syntax errors and incomplete input are thrown as
    /// loom::CLW_Message when the plug-in's exception flag is on.
    virtual void ParseText2Html(const char* xBegin, const char* xEnd, Plugin* xPlugin);
    /// Converts [xBegin, xEnd) into the HTML of a page body; xFlag is handed on and not read.
    virtual void ParseContent(const char* xBegin, const char* xEnd, bool xFlag, Plugin* xPlugin);

    /// Sets the replacement text of the search text xKey; effective from the next parse.
    void AddReplacement(const std::string& xKey, const std::string& xValue);
    /// Forgets every replacement; effective from the next parse.
    void ClearReplacements();

protected:
    using ColumnCounter = int (CText2HtmlParser::*)(State&, const Node&);
    using ColumnMeasurer = void (CText2HtmlParser::*)(State&, const Node&, IntVector&, int&, bool&);
    using WidthWriter = void (CText2HtmlParser::*)(State&, const Node&, IntCursor&, int&, int&);
    using GridWriter = void (CText2HtmlParser::*)(State&, const Node&, bool&, bool&);

    /// Adds every replacement search text to the plug-in as a REPLACEMENT token.
    void AddDynamicTokens(Plugin* xPlugin) override;

    // Productions; each takes the parse state and the end of its rule: the state that scans
    // behind it, the skip scanner and the mode.
    virtual void Bold(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Content(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool xFlag);
    virtual void Line(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Link(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void List(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void ListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void NSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void NSpaceNPm(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Paragraph(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool xPre);
    virtual void Paragraphs(State& xState, Expect xEnd, Skip xSkip, Mode xMode, bool xNot, bool xPre);
    virtual void PartOfText(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void PrintNSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Row(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable);
    virtual void Spacer(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void SplitListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode, std::string& xEnumerator,
                               std::string& xItemText);
    virtual void Table(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Tbl(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable);
    virtual void Tbl_Indented(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Node& xTable);
    virtual void Text2Html(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Title(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void TitleItems(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual void Unformatted(State& xState, Expect xEnd, Skip xSkip, Mode xMode);

    /// Converts a piece of inline text in a sub-parse and writes it.
    virtual void SubParsePrintNSpace(State& xState, const std::string& xText);
    /// Converts the inline text from xBegin to xEnd, which stays in place while it runs.
    void SubParsePrintRange(State& xState, const char* xBegin, const char* xEnd);
    /// Splits a list item's text into its enumerator and the text after it.
    virtual void SubParseSplitListItem(State& xState, const std::string& xText, std::string& xEnumerator,
                                       std::string& xItemText);

    // Look-ahead tests: 1 when the construct follows at the state's position, else 0.
    virtual int TestLine(State& xState);
    virtual int TestHasHeader(State& xState);
    virtual int TestHasHeaderIndented(State& xState);
    virtual int TestIsEmptyLine(State& xState);
    virtual int TestIsIndentedText(State& xState);
    virtual int TestIsList(State& xState);
    virtual int TestIsListEnumerator(State& xState);
    virtual int TestIsTable(State& xState);
    virtual int TestIsTitle(State& xState);

    // Look-ahead productions run by the tests on a look-ahead state.
    virtual bool LookAheadLine(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool hasHeader(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool hasHeader_Indented(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isEmptyLine(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isIndentedText(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isList(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isListEnumerator(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isTable(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool isTitle(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool LookAheadListItem(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool LookAheadNSpace(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool LookAheadNSpaceNPm(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool LookAheadRow(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool RowTest(State& xState, Expect xEnd, Skip xSkip, Mode xMode);
    virtual bool LookAheadTitleItems(State& xState, Expect xEnd, Skip xSkip, Mode xMode);

    // Token actions: match the token with the Match arguments, then write it.
    virtual void WriteHtmlKeyChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                  const char* xProd, const char* xSym);
    virtual void WriteHtmlSpecialChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                      const char* xProd, const char* xSym);
    virtual void WriteAddressChar(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                  const char* xProd, const char* xSym);
    virtual void WriteBoldLetters(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode,
                                  const char* xProd, const char* xSym);

    // Table measuring (the column form) and column counting.
    virtual void BuildTable(State& xState, const Node& xTable, IntVector& xStarts);
    virtual int CountColumnsDefault(State& xState, const Node& xNode);
    virtual int CountColumnsRow(State& xState, const Node& xNode);
    virtual int CountColumnsTab(State& xState, const Node& xNode);
    virtual void MeasureDefault(State& xState, const Node& xNode, IntVector& xStarts, int& xPos,
                                bool& xStartsCell);
    virtual void MeasureNSpace(State& xState, const Node& xNode, IntVector& xStarts, int& xPos,
                               bool& xStartsCell);
    virtual void MeasureRow(State& xState, const Node& xNode, IntVector& xStarts, int& xPos,
                            bool& xStartsCell);
    virtual void MeasureTab(State& xState, const Node& xNode, IntVector& xStarts, int& xPos,
                            bool& xStartsCell);
    virtual void MeasureWs(State& xState, const Node& xNode, IntVector& xStarts, int& xPos,
                           bool& xStartsCell);

    /// The number of line feeds in xText.
    virtual int CountLineBreaks(std::string_view xText);
    virtual void WritePageBegin(State& xState);
    virtual void WritePageEnd(State& xState);
    /// True when every row of the table has as many separators as the first one.
    virtual bool HasEqualColumnCounts(State& xState, const Node& xTable);
    virtual void WriteLineBreak(State& xState);
    virtual void WriteHead(State& xState);
    virtual void WriteKeywordsMeta(State& xState);
    virtual void WriteSpacerBreaks(State& xState);
    /// Writes the items as an HTML list inside a one-cell table.
    virtual void WriteList(State& xState, const CLW_Vector<std::string>& xItems,
                           const std::string& xListType);
    virtual void WriteReplacement(State& xState);

    // The column form of a table.
    virtual void WriteWidthTable(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos,
                                 int& xCells);
    virtual void WriteWidthDefault(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos,
                                   int& xCells);
    virtual void WriteWidthNSpace(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos,
                                  int& xCells);
    virtual void WriteWidthRow(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos, int& xCells);
    virtual void WriteWidthTab(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos, int& xCells);
    virtual void WriteWidthWs(State& xState, const Node& xNode, IntCursor& xCursor, int& xPos, int& xCells);
    virtual void WriteStyleSheet(State& xState);

    // The separator form of a table.
    virtual void WriteGridTable(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);
    virtual void WriteGridDefault(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);
    virtual void WriteGridNSpace(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);
    virtual void WriteGridRow(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);
    virtual void WriteGridTab(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);
    virtual void WriteGridWs(State& xState, const Node& xNode, bool& xFirstItem, bool& xNewCell);

    /// True when a title text is short enough for a stand-alone title.
    virtual bool IsShortTitle(std::string_view xText);
    /// Stores the plug-in and declares the REPLACEMENT token and the replacement texts in it.
    virtual void SetPlugin(Plugin* xPlugin);
    /// Gives the state the converter's symbol lookup and production and element names.
    virtual void InstallNameTables(State& xState);
    /// Fills the per-parse members: entities, label tables, title limit, page-start flag.
    virtual void InitMembers(State& xState);
    /// Builds the scanner tables of the converter; called once by the constructor.
    virtual void CreateScanners();

    /// Reserves xCount empty places in the composite scanner table.
    void AllocScanners(int xCount);
    /// Writes the plug-in's indentation; nothing when xIndent is null.
    static std::ostream& WriteIndent(std::ostream& xOut, CLW_Indent<char>* xIndent);

    bool m_bPageStart = true; ///< the page begin is still to be written by Text2Html
    /// Column counts of the table tree's nodes, by label.
    CLW_Mstrfun_2<char, CText2HtmlParser*, int, ColumnCounter, State&, const Node&> m_ColumnCounters;
    /// Measures the column starts of the row with the most separators, by label.
    CLW_Mvoidstrfun_5<char, CText2HtmlParser*, ColumnMeasurer, State&, const Node&, IntVector&, int&, bool&>
        m_ColumnMeasurers;
    /// Writers of a table laid out by column positions, by label.
    CLW_Mvoidstrfun_5<char, CText2HtmlParser*, WidthWriter, State&, const Node&, IntCursor&, int&, int&>
        m_WidthTableWriters;
    /// Writers of a table whose separators make the cells, by label.
    CLW_Mvoidstrfun_4<char, CText2HtmlParser*, GridWriter, State&, const Node&, bool&, bool&>
        m_GridTableWriters;
    int m_MaxTitleLength = 75;                        ///< longest stand-alone title, line breaks included
    CLW_Map<std::string, std::string> m_Replacements; ///< search text to replacement HTML
    CLW_Map<std::string, std::string> m_Entities;     ///< one character to its entity reference

private:
    // Shared by the two parse entries: state, plug-in, members, first token, start rule, end check.
    void RunParse(const char* xBegin, const char* xEnd, Plugin* xPlugin, bool xWholePage, bool xFlag);
    // The look-ahead token (Next: productions, Next3: look-ahead productions) where the grammar
    // decides element xElement, a match and a look-ahead test of a token, each with the state
    // that scans the token after it.
    int Next(State& xState, Element xElement);
    int Next3(State& xState, Element xElement);
    int Take(State& xState, int xId, Expect xNext, Mode xMode, const char* xProd, const char* xOccurrence);
    bool Test(State& xState, int xId, Expect xNext, Mode xMode, Skip xSkip = Skip::None);
    // The first scan of a run (ScanFirst) or of a look-ahead test (ScanFirst3), in state xState;
    // it names the production about to run.
    int First(State& xState, Expect xFirst, Production xProduction, const char* xProd) {
        return ScanFirst(xState, text2html::Number(xFirst), text2html::Number(Skip::None),
                         text2html::Number(xProduction), xProd, "");
    }
    int First3(State& xState, Expect xFirst, Production xProduction) {
        return ScanFirst3(xState, text2html::Number(xFirst), text2html::Number(Skip::None),
                          text2html::Number(xProduction), "", "");
    }
    // The guard of a production, and the silent guard of a look-ahead production; inline, as
    // every production opens one.
    Guard Enter(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Production xProduction,
                const char* xProd) {
        return OpenGuard(xState, text2html::Number(xEnd), text2html::Number(xSkip), text2html::Number(xMode),
                         text2html::Number(xProduction), xProd);
    }
    Guard EnterSilent(State& xState, Expect xEnd, Skip xSkip, Mode xMode, Production xProduction,
                      const char* xProd) {
        return OpenGuardSilent(xState, text2html::Number(xEnd), text2html::Number(xSkip),
                               text2html::Number(xMode), text2html::Number(xProduction), xProd);
    }
    int RunTest(State& xState, Expect xFirst, Production xProduction,
                bool (CText2HtmlParser::*xTest)(State&, Expect, Skip, Mode));
    std::ostream& Indented(State& xState);
    // The skipped text and the current token, and the skipped text alone, written from the
    // input without a copy.
    static void WriteFullToken(State& xState);
    static void WriteSkipped(State& xState);
    void WriteEntityToken(State& xState, int xId, Expect xNext, Skip xSkip, Mode xMode, const char* xProd,
                          const char* xSym);
    // The loop of PrintNSpace; copied tokens are gathered in xCopied.
    void PrintInlineTokens(State& xState, text2html::CopiedRun& xCopied);
    void OptionalSpaces(State& xState, Element xElement, Mode xMode, const char* xProd,
                        const char* xOccurrence);
    void ContinueCell(State& xState, const Node& xItem);
};

} // namespace loom
