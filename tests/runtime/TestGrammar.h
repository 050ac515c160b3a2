#pragma once
// A small grammar on the parser base, built through the scanner set-up members:
//   Doc     := Item { Item }
//   Item    := Line | Comment | REPL
//   Line    := WORD { "," WORD } EOL
//   Comment := "#" SKIP25 EOL
// Blanks and tabs are ignored before a token of a line; a comment's text is skipped up to
// its line end. Each matched WORD is written to the plug-in's output followed by a blank
// unless m_Echo is cleared.

#include "runtime/CLW_LAParseState.h"
#include "runtime/CLW_Parser.h"

#include <string>

namespace grammar {

enum Token {
    kEof = 1,
    kEps = 2,
    kAny = 3,
    kWord = 10,
    kEol = 12,
    kComma = 13,
    kHash = 14,
    kRepl = 20,
    kSkip25 = 25
};
/// Composite scanners: item start, behind a word, behind a comma, comment body.
enum ScannerState { kItemStart = 0, kAfterWord = 1, kAfterComma = 2, kCommentBody = 3 };

inline const loom::symbol<char>* Lookup(int xId) {
    static const loom::symbol<char> rows[] = {
        {0, false, "unrecognized", "", 0}, {10, false, "WORD", "[[:alnum:]]+", 1},
        {12, false, "EOL", "\\r?\\n", 1},  {13, true, "COMMA", ",", 1},
        {14, true, "HASH", "#", 1},        {20, true, "REPL", "{DYNAMIC}", 1},
        {25, false, "SKIP25", "", 1}};
    if (xId == kEof) return loom::EofSymbol<char>();
    if (xId == kEps) return loom::EpsSymbol<char>();
    for (const auto& row : rows)
        if (row.id == xId) return &row;
    return &rows[0];
}

inline const char* ProductionName(int xIndex) {
    static const char* const names[] = {"Doc", "Item", "Line", "Comment"};
    return xIndex >= 0 && xIndex < 4 ? names[xIndex] : "";
}

inline const char* ElementName(int xIndex) {
    return xIndex == 1 ? "first" : "";
}

template <class Plugin> class TestGrammar : public loom::CLW_Parser<char, Plugin> {
public:
    using Base = loom::CLW_Parser<char, Plugin>;
    using State = typename Base::State;

    TestGrammar() {
        this->AllocateScanners(4);
        this->SetSymbolLookup(&Lookup);
        this->AddIgnoreScanner(" \t", false);
        this->AddLiteralScanner(false, 0);
        this->AddLiteralTokens(0, "13-14");
        this->AddRegexScanner("\\A(([[:alnum:]]+)|(\\r?\\n))", false, true);
        this->AddRegexGroups(0, "2, 10, 3, 12");
        this->AddRegexScanner("\\A((\\r?\\n))", false, true);
        this->AddRegexGroups(1, "2, 12");
        this->AddSkipScanner("(\\r?\\n)", kSkip25, false, true, false);
        this->AddSkipGroups(0, "1, 12");
        MakeState(kItemStart, 0, 0, 0, "10, 14");
        this->AddDynamicTokenIds(kItemStart, "20");
        MakeState(kAfterWord, 0, 0, 0, "12-13");
        MakeState(kAfterComma, 0, 0, 0, "10");
        MakeState(kCommentBody, -1, -1, 1, "12");
    }

    /// Parses xText with xPlugin the way a generated parse entry does.
    void Parse(const std::string& xText, Plugin* xPlugin) {
        const char* begin = xText.data();
        State state(begin);
        Prepare(state, xText, xPlugin);
        this->ScanFirst(state, kItemStart, -1, 1, "Doc", "");
        Doc(state);
        if (!this->AtEnd(state, -1)) this->ErrorIncomplete(state, "Doc", "");
    }

    /// Builds the buffer, names and plug-in of a new state over xText.
    void Prepare(State& xState, const std::string& xText, Plugin* xPlugin) {
        xState.InitBuffer(0, xText.data(), xText.data(), xText.data() + xText.size(), 0, 0);
        xState.SetSymbolLookup(&Lookup);
        xState.SetProductionNames(&ProductionName);
        xState.SetElementNames(&ElementName);
        this->m_pPlugin = xPlugin;
        xState.SetPlugin(xPlugin);
    }

    void Doc(State& xState) {
        auto guard = this->OpenGuard(xState, -1, -1, 0, 0, "Doc");
        Item(xState);
        while (xState.CanContinue() && IsItemStart(xState.GetNextTokenId()))
            Item(xState);
    }

    void Item(State& xState) {
        auto guard = this->OpenGuard(xState, -1, -1, 0, 1, "Item");
        switch (xState.GetNextTokenId()) {
        case kWord:
            Line(xState);
            break;
        case kHash:
            Comment(xState);
            break;
        case kRepl:
            this->Match(xState, kRepl, kItemStart, -1, 0, "Item", "REPL");
            break;
        default:
            this->ErrorUnexpected(xState, "Item", "Alt_of_Item");
        }
    }

    void Line(State& xState) {
        auto guard = this->OpenGuard(xState, -1, -1, 0, 2, "Line");
        int id = MatchWord(xState);
        while (id == kComma) {
            this->Match(xState, kComma, kAfterComma, -1, 0, "Line", "COMMA");
            id = MatchWord(xState);
        }
        this->Match(xState, kEol, kItemStart, -1, 0, "Line", "EOL");
    }

    void Comment(State& xState) {
        auto guard = this->OpenGuard(xState, -1, -1, 0, 3, "Comment");
        this->Match(xState, kHash, kCommentBody, 0, 0, "Comment", "HASH");
        this->MatchSkip(xState, kSkip25, "Comment", "SKIP25");
        this->Match(xState, kEol, kItemStart, -1, 0, "Comment", "EOL");
    }

    /// Look-ahead test: does a comment follow? Runs xBody inside the look-ahead state first.
    template <class Body> bool TestIsComment(State& xState, Body xBody) {
        loom::CLW_LAParseState lookahead(xState);
        this->ScanFirst3(lookahead, kItemStart, -1, 0, "isComment", "");
        xState.SetMarkStart(lookahead.GetNextTokenBegin());
        xBody(lookahead);
        auto guard = this->OpenGuardSilent(lookahead, -1, -1, 0, 3, "isComment");
        return this->TestAndScan(lookahead, kHash, kCommentBody, 0, 0, "isComment", "HASH") &&
               lookahead.AcceptTokenId(kSkip25) &&
               this->TestAndScan(lookahead, kEol, kItemStart, -1, 0, "isComment", "EOL");
    }

    void OnError(State& xState) override {
        ++m_Errors;
        if (m_Forgive) xState.SetStatus(0);
    }

    bool m_Echo = true;     ///< matched words are written to the output
    bool m_Forgive = false; ///< OnError clears the stop
    int m_Errors = 0;       ///< OnError calls

private:
    static bool IsItemStart(int xId) { return xId == kWord || xId == kHash || xId == kRepl; }

    int MatchWord(State& xState) {
        if (m_Echo && xState.GetNextTokenId() == kWord) xState.out() << xState.GetNextTokenText() << ' ';
        return this->Match(xState, kWord, kAfterWord, -1, 0, "Line", "WORD");
    }

    void MakeState(int xIndex, int xIgnore, int xLiteral, int xRegex, const char* xExpected) {
        this->MakeStateScanner(xIndex, false, true, false, xIgnore, xLiteral, xRegex, -1);
        this->AddExpectedTokens(xIndex, xExpected);
    }
};

} // namespace grammar
