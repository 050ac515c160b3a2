/*
 * Sets up the converter and runs its parses. The constructor reserves and builds the scanner
 * tables once. Each parse entry goes through RunParse, which builds a state over the input,
 * attaches a plug-in (its own when none is given), declares the replacement texts as tokens, fills
 * the per-parse members, scans the first token, runs the start rule and reports input left over.
 * Replacements live in m_Replacements and only reach a plug-in in SetPlugin, so a change is seen
 * by the next parse. The small helpers turn the grammar's enums into the numbers the runtime's
 * Scan, Match and TestAndScan take.
 */
#include "text2html/CText2HtmlParser.h"

#include "text2html/Text2HtmlElements.h"
#include "text2html/Text2HtmlEntities.h"
#include "text2html/Text2HtmlGrammar.h"
#include "text2html/Text2HtmlOutput.h"
#include "text2html/Text2HtmlSymbols.h"
#include "text2html/Text2HtmlTokens.h"

#include <memory>

namespace loom {
using namespace text2html;

namespace {

// Sets a map entry; a new key resets the map's cursors, as after every change of a container.
void SetMapEntry(CLW_Map<std::string, std::string>& xMap, const std::string& xKey,
                 const std::string& xValue) {
    // Only a new key triggers the cursor reset: the default entry is created first, cursors are
    // reset, then the value is assigned; an existing key is just overwritten.
    if (xMap.find(xKey) == xMap.end()) {
        xMap[xKey];
        xMap.ResetCursors(false);
    }
    xMap[xKey] = xValue;
}

} // namespace

CText2HtmlParser::CText2HtmlParser()
    : m_ColumnCounters(this), m_ColumnMeasurers(this), m_WidthTableWriters(this), m_GridTableWriters(this) {
    // Places must be reserved before CreateScanners fills them; kStateCount gives one place per
    // look-ahead state.
    AllocScanners(text2html::kStateCount);
    CreateScanners();
}

CText2HtmlParser::~CText2HtmlParser() = default;

void CText2HtmlParser::ParseText2Html(const char* xBegin, const char* xEnd, Plugin* xPlugin) {
    RunParse(xBegin, xEnd, xPlugin, true, true);
}

void CText2HtmlParser::ParseContent(const char* xBegin, const char* xEnd, bool xFlag, Plugin* xPlugin) {
    RunParse(xBegin, xEnd, xPlugin, false, xFlag);
}

void CText2HtmlParser::RunParse(const char* xBegin, const char* xEnd, Plugin* xPlugin, bool xWholePage,
                                bool xFlag) {
    // The rule name labels both the first scan and the incomplete-input error.
    const char* const startRule = xWholePage ? "Text2Html" : "Content";
    // Declared before the state, so that the state goes first on every way out.
    std::unique_ptr<Plugin> ownPlugin;
    if (!xPlugin) {
        // The owned plug-in is freed when RunParse returns or throws, after the state is gone.
        ownPlugin = std::make_unique<Plugin>(nullptr);
        xPlugin = ownPlugin.get();
    }
    State state(xBegin);
    // The buffer starts at xBegin for both its start and scan position and ends at xEnd.
    state.InitBuffer(0, xBegin, xBegin, xEnd, 0, 0);
    InstallNameTables(state);
    // The replacement tokens must be declared in the plug-in before the first scan below, or they
    // would not be recognised.
    SetPlugin(xPlugin);
    state.SetPlugin(xPlugin);
    // Runs on every parse, so m_bPageStart is true again and each whole-page parse writes its page
    // begin.
    InitMembers(state);
    First(state, Expect::Content, xWholePage ? Production::Text2Html : Production::Content, startRule);
    if (xWholePage)
        Text2Html(state, Expect::None, Skip::None, Mode::Alone);
    else
        Content(state, Expect::None, Skip::None, Mode::Alone, xFlag);
    // Input left after the start rule (AtEnd false) is reported under the start rule's name.
    if (!AtEnd(state, -1)) ErrorIncomplete(state, startRule, "");
}

void CText2HtmlParser::AddReplacement(const std::string& xKey, const std::string& xValue) {
    SetMapEntry(m_Replacements, xKey, xValue);
}

void CText2HtmlParser::ClearReplacements() {
    m_Replacements.clear();
}

void CText2HtmlParser::SetPlugin(Plugin* xPlugin) {
    m_pPlugin = xPlugin;
    // The REPLACEMENT token must be declared before AddDynamicTokens adds search texts under that
    // name.
    xPlugin->GetDynamicScanner()->DeclareToken(GetText2HtmlSymbol(T_REPLACEMENT));
    AddDynamicTokens(xPlugin);
}

void CText2HtmlParser::AddDynamicTokens(Plugin* xPlugin) {
    // Only the keys become tokens; the replacement values stay in m_Replacements.
    for (const auto& [key, value] : m_Replacements) {
        // An empty search text would match everywhere and make the token scanner refuse it.
        if (!key.empty()) xPlugin->AddToken(key, "REPLACEMENT", 0);
    }
}

void CText2HtmlParser::InstallNameTables(State& xState) {
    xState.SetSymbolLookup(GetText2HtmlSymbol);
    xState.SetProductionNames(GetText2HtmlProductionName);
    xState.SetElementNames(GetText2HtmlElementName);
}

void CText2HtmlParser::InitMembers(State&) {
    m_bPageStart = true;
    // Each table maps a node label to a member function; the empty label is the entry used for any
    // other label.
    m_ColumnCounters.insert({"", &CText2HtmlParser::CountColumnsDefault});
    m_ColumnCounters.insert({"Row", &CText2HtmlParser::CountColumnsRow});
    m_ColumnCounters.insert({"TAB", &CText2HtmlParser::CountColumnsTab});
    m_ColumnMeasurers.insert({"", &CText2HtmlParser::MeasureDefault});
    m_ColumnMeasurers.insert({"Row", &CText2HtmlParser::MeasureRow});
    m_ColumnMeasurers.insert({"NSPACE", &CText2HtmlParser::MeasureNSpace});
    m_ColumnMeasurers.insert({"TAB", &CText2HtmlParser::MeasureTab});
    m_ColumnMeasurers.insert({"WS", &CText2HtmlParser::MeasureWs});
    m_WidthTableWriters.insert({"", &CText2HtmlParser::WriteWidthDefault});
    m_WidthTableWriters.insert({"Row", &CText2HtmlParser::WriteWidthRow});
    m_WidthTableWriters.insert({"Table", &CText2HtmlParser::WriteWidthTable});
    m_WidthTableWriters.insert({"NSPACE", &CText2HtmlParser::WriteWidthNSpace});
    m_WidthTableWriters.insert({"TAB", &CText2HtmlParser::WriteWidthTab});
    m_WidthTableWriters.insert({"WS", &CText2HtmlParser::WriteWidthWs});
    m_GridTableWriters.insert({"", &CText2HtmlParser::WriteGridDefault});
    m_GridTableWriters.insert({"Table", &CText2HtmlParser::WriteGridTable});
    m_GridTableWriters.insert({"Row", &CText2HtmlParser::WriteGridRow});
    m_GridTableWriters.insert({"NSPACE", &CText2HtmlParser::WriteGridNSpace});
    m_GridTableWriters.insert({"TAB", &CText2HtmlParser::WriteGridTab});
    m_GridTableWriters.insert({"WS", &CText2HtmlParser::WriteGridWs});
    m_MaxTitleLength = 75;
    // Goes through SetMapEntry so each new character resets the map's cursors like any other
    // insert.
    for (const auto& [character, entity] : CharacterEntities())
        SetMapEntry(m_Entities, character, entity);
}

void CText2HtmlParser::AllocScanners(int xCount) {
    AllocateScanners(xCount);
}

std::ostream& CText2HtmlParser::WriteIndent(std::ostream& xOut, CLW_Indent<char>* xIndent) {
    if (xIndent) xOut << *xIndent;
    return xOut;
}

std::ostream& CText2HtmlParser::Indented(State& xState) {
    return WriteIndent(xState.out(), xState.indent());
}

void CText2HtmlParser::WriteFullToken(State& xState) {
    WriteRange(xState.out(), xState.GetScanStart(), xState.GetTokenEnd());
}

void CText2HtmlParser::WriteSkipped(State& xState) {
    WriteRange(xState.out(), xState.GetScanStart(), xState.GetTokenBegin());
}

int CText2HtmlParser::Next(State& xState, Element xElement) {
    // The token id returned is what the grammar looks at to pick a branch; nothing is skipped and
    // the scan has no follow state.
    return Scan(xState, ScanNumber(xElement), Number(Expect::None), Number(Skip::None), Number(Mode::Alone),
                "", "");
}

int CText2HtmlParser::Next3(State& xState, Element xElement) {
    return Scan3(xState, ScanNumber(xElement), Number(Expect::None), Number(Skip::None), Number(Mode::Alone),
                 "", "");
}

int CText2HtmlParser::Take(State& xState, int xId, Expect xNext, Mode xMode, const char* xProd,
                           const char* xOccurrence) {
    // A match never runs a skip scanner; xNext names the state that scans the token after it.
    return Match(xState, xId, Number(xNext), Number(Skip::None), Number(xMode), xProd, xOccurrence);
}

bool CText2HtmlParser::Test(State& xState, int xId, Expect xNext, Mode xMode, Skip xSkip) {
    // Unlike Take, a caller may pick a skip scanner for the test.
    return TestAndScan(xState, xId, Number(xNext), Number(xSkip), Number(xMode), "", "");
}

} // namespace loom
