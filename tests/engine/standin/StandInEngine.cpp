// A stand-in for the conversion engine library, built for the tests of the binding. It weaves a
// text line by line into capitals behind a header naming the compiled project and the parameter,
// fires the callbacks as it goes, asks whether to go on before each line, and records every call
// in its probe. Lines beginning with "!" are directives that make it report:
//   !exception TEXT     the error report with TEXT
//   !message KIND TEXT  a parser message of that kind (a number) with TEXT
//   !null               the text result is a null pointer
#include "engine/LoomApi.h"
#include "engine/Loomtypes.h"
#include "tests/engine/standin/StandInProbe.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Holds the callbacks registered through the _SetOn entry points. All start null, and both _Init
// and _Free reset them, so a pointer from an earlier start is never fired.
struct Callbacks {
    TLoomBeginDocumentCallback* beginDocument = nullptr;
    TLoomEndDocumentCallback* endDocument = nullptr;
    TLoomEnterProductionCallback* enterProduction = nullptr;
    TLoomExitProductionCallback* exitProduction = nullptr;
    TLoomAcceptTokenCallback* acceptToken = nullptr;
    TLoomBeginBranchCallback* beginBranch = nullptr;
    TLoomEndBranchCallback* endBranch = nullptr;
    TLoomParserMessageCallback* parserMessage = nullptr;
    TLoomExceptionCallback* exception = nullptr;
    TLoomFileErrorCallback* fileError = nullptr;
    TLoomContinueCallback* continueFn = nullptr;
};

// The probe survives _Init and _Free, so its counts run across restarts, for example two _Init
// calls.
StandInProbe g_Probe;
Callbacks g_On;
// True from _Init until _Free. Record counts any other entry point called outside that span as
// misuse.
bool g_Started = false;
// _LoadProject sets this and _CompileProject copies it into g_Compiled. _Init clears both, so each
// start needs a fresh load and compile.
std::string g_Loaded;
std::string g_Compiled;
// Owns the text returned by _TransformTextToText. The pointer stays valid until the next such
// call.
std::string g_Result;

/// Exit code of a process that called an entry point after the library's own objects were destroyed.
constexpr int CalledAfterFinalization = 3;

// Declared last, so destroyed first: from then on no entry point may be called.
bool g_Finalized = false;
struct FinalizationWatch {
    // Once this destructor has run, Record ends the process with std::_Exit, which skips the
    // remaining destructors.
    ~FinalizationWatch() { g_Finalized = true; }
} g_FinalizationWatch;

// Every entry point except _Init and StandIn_Probe calls this before doing its work.
void Record(const char* xName) {
    if (g_Finalized) std::_Exit(CalledAfterFinalization);
    g_Probe.calls.push_back(xName);
    // The call is still recorded when it counts as misuse, so tests can see what came out of
    // order.
    if (!g_Started) ++g_Probe.misuse;
}

// Calls the callback when one is registered.
template <class Fn, class... Args> void Fire(Fn* xCallback, Args... xArgs) {
    // When no callback is registered, the event is simply skipped.
    if (xCallback != nullptr) xCallback(xArgs...);
}

bool AskContinue() {
    ++g_Probe.continueQuestions;
    // With no continue function the answer is always to go on. Otherwise any nonzero return means
    // go on.
    return g_On.continueFn == nullptr || g_On.continueFn() != 0;
}

// ok turns false on a stop, an exception directive or a failed write. null marks the "!null"
// directive.
struct Woven {
    std::string text;
    bool ok = true;
    bool null = false;
};

std::string Capitals(std::string xLine) {
    for (char& c : xLine)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return xLine;
}

// Reports what a directive line asks for; false when the line is no directive.
bool Directive(const std::string& xLine, unsigned xBegin, unsigned xEnd, unsigned xLineNo, Woven& xOut) {
    // Only the first word decides. Any other line, including one starting with an unknown "!"
    // word, returns false and is woven as ordinary text.
    std::istringstream words(xLine);
    std::string word;
    words >> word;
    std::string rest;
    if (word == "!exception") {
        std::getline(words >> std::ws, rest);
        Fire(g_On.exception, rest.c_str());
        xOut.ok = false;
    } else if (word == "!message") {
        unsigned kind = 0;
        // A missing or unreadable kind leaves kind at 0. The value is cut down to unsigned char
        // when it is passed on.
        words >> kind;
        std::getline(words >> std::ws, rest);
        Fire(g_On.parserMessage, rest.c_str(), xBegin, xEnd, "line", "directive",
             static_cast<unsigned char>(kind), xLineNo);
    } else if (word == "!null") {
        xOut.null = true;
    } else {
        return false;
    }
    return true;
}

void WeaveLine(const std::string& xLine, unsigned xBegin, unsigned xLineNo, Woven& xOut) {
    // Offsets are zero-based and end just past the last character: "abcd" at offset 0 ends at 4.
    const unsigned end = xBegin + static_cast<unsigned>(xLine.size());
    Fire(g_On.enterProduction, "line", static_cast<int>(xLineNo));
    Fire(g_On.beginBranch, "line", static_cast<unsigned char>(lnkRep));
    // A directive line still gets the production and branch events, but it adds no token and no
    // text.
    if (!Directive(xLine, xBegin, end, xLineNo, xOut)) {
        Fire(g_On.acceptToken, "word", static_cast<int>(xLineNo), xBegin, xBegin, end, TLoomBool{0});
        xOut.text += Capitals(xLine) + "\n";
    }
    Fire(g_On.endBranch);
    Fire(g_On.exitProduction);
}

Woven Weave(const std::string& xText, const std::string& xParam) {
    if (g_Compiled.empty()) ++g_Probe.misuse; // transforming without a compiled project
    Woven out;
    // The header carries the compiled project and the parameter, for example "</p/a.lwp|p>\n".
    out.text = "<" + g_Compiled + "|" + xParam + ">\n";
    Fire(g_On.beginDocument, g_Compiled.c_str());
    std::istringstream lines(xText);
    std::string line;
    unsigned begin = 0;
    // std::getline drops the empty piece after a final newline, so "a\n" counts as one line.
    for (unsigned lineNo = 1; std::getline(lines, line); ++lineNo) {
        // The question comes before each line. A stop ends the loop but still fires the end of the
        // document below.
        if (!AskContinue()) {
            out.ok = false;
            break;
        }
        WeaveLine(line, begin, lineNo, out);
        // Adding 1 steps over the newline, so the next line in "abcd\nxy" begins at 5.
        begin += static_cast<unsigned>(line.size()) + 1;
    }
    Fire(g_On.endDocument);
    return out;
}

bool WeaveFile(const char* xSource, const char* xTarget, const char* xParam, std::ios::openmode xMode) {
    // A source that cannot be opened gives empty text, and only the header is written.
    std::ifstream source(xSource, std::ios::binary);
    std::ostringstream text;
    text << source.rdbuf();
    const Woven woven = Weave(text.str(), xParam);
    std::ofstream target(xTarget, std::ios::binary | xMode);
    // A failed write is reported through the file error callback and overrides the weave result.
    // Otherwise the result is the weave's ok flag.
    if (!(target << woven.text)) {
        Fire(g_On.fileError, xSource, xTarget, "cannot write the target file");
        return false;
    }
    return woven.ok;
}

} // namespace

extern "C" {

TLoom_Init _Init;
TLoom_Free _Free;
TLoom_GetVersionMajor _GetVersionMajor;
TLoom_GetVersionMinor _GetVersionMinor;
TLoom_GetVersionRelease _GetVersionRelease;
TLoom_LoadProject _LoadProject;
TLoom_CompileProject _CompileProject;
TLoom_SetSourceRoot _SetSourceRoot;
TLoom_SetTargetRoot _SetTargetRoot;
TLoom_SetConfigParam _SetConfigParam;
TLoom_TransformToFileN2One _TransformToFileN2One;
TLoom_TransformToFileOne2One _TransformToFileOne2One;
TLoom_BackupTransform _BackupTransform;
TLoom_TransformTextToText _TransformTextToText;
TLoom_TransformTextToTree _TransformTextToTree;
TLoom_SetOnBeginDocument _SetOnBeginDocument;
TLoom_SetOnEndDocument _SetOnEndDocument;
TLoom_SetOnEnterProduction _SetOnEnterProduction;
TLoom_SetOnExitProduction _SetOnExitProduction;
TLoom_SetOnAcceptToken _SetOnAcceptToken;
TLoom_SetOnBeginBranch _SetOnBeginBranch;
TLoom_SetOnEndBranch _SetOnEndBranch;
TLoom_SetOnParserMessage _SetOnParserMessage;
TLoom_SetOnException _SetOnException;
TLoom_SetOnFileError _SetOnFileError;
TLoom_SetContinueFn _SetContinueFn;
TLoom_EnableActions _EnableActions;

// Not recorded and not checked against g_Started, so the tests can reach the probe at any time.
StandInProbe* StandIn_Probe() {
    return &g_Probe;
}

// Does not go through Record, because it must run while the library is stopped. It counts a second
// start without _Free as misuse by itself.
void _Init() {
    if (g_Started) ++g_Probe.misuse; // started twice without _Free
    g_Probe.calls.push_back("_Init");
    g_Started = true;
    g_On = Callbacks();
    g_Loaded.clear();
    g_Compiled.clear();
}

void _Free() {
    // Recorded before g_Started is cleared, so a _Free without a start counts as misuse.
    Record("_Free");
    g_Started = false;
    g_On = Callbacks();
}

int _GetVersionMajor() {
    Record("_GetVersionMajor");
    return 3;
}
int _GetVersionMinor() {
    Record("_GetVersionMinor");
    return 2;
}
int _GetVersionRelease() {
    Record("_GetVersionRelease");
    return 1;
}

TLoomBool _LoadProject(const char* xProject) {
    Record("_LoadProject");
    // failLoad lets a test force the load to fail.
    if (g_Probe.failLoad) return 0;
    g_Loaded = xProject;
    return 1;
}

TLoomBool _CompileProject() {
    Record("_CompileProject");
    // Compiling fails when nothing has been loaded or when the test sets failCompile.
    if (g_Probe.failCompile || g_Loaded.empty()) return 0;
    g_Compiled = g_Loaded;
    return 1;
}

void _SetSourceRoot(const char* xRoot) {
    Record("_SetSourceRoot");
    g_Probe.sourceRoot = xRoot;
}
void _SetTargetRoot(const char* xRoot) {
    Record("_SetTargetRoot");
    g_Probe.targetRoot = xRoot;
}
void _SetConfigParam(const char* xParam) {
    Record("_SetConfigParam");
    g_Probe.configParam = xParam;
}

TLoomBool _TransformToFileN2One(const char* xSource, const char* xTarget, TLoomBool xFirst, TLoomBool,
                                const char* xParam) {
    Record("_TransformToFileN2One");
    // A nonzero xFirst truncates the target, and later files append. The fourth argument is
    // ignored.
    return WeaveFile(xSource, xTarget, xParam, xFirst != 0 ? std::ios::trunc : std::ios::app) ? 1 : 0;
}

TLoomBool _TransformToFileOne2One(const char* xSource, const char* xTarget, const char* xParam) {
    Record("_TransformToFileOne2One");
    return WeaveFile(xSource, xTarget, xParam, std::ios::trunc) ? 1 : 0;
}

TLoomBool _BackupTransform(const char*, const char*, const char*, const char*) {
    Record("_BackupTransform");
    return 1;
}

const char* _TransformTextToText(const char* xText, const char* xParam) {
    Record("_TransformTextToText");
    const Woven woven = Weave(xText, xParam);
    g_Result = woven.text;
    // The result points into g_Result, or is null after a "!null" directive.
    return woven.null ? nullptr : g_Result.c_str();
}

TLoomBool _TransformTextToTree(const char* xText, const char* xParam) {
    Record("_TransformTextToTree");
    // Builds no tree; it reports only whether the weave finished.
    return Weave(xText, xParam).ok ? 1 : 0;
}

void _SetOnBeginDocument(TLoomBeginDocumentCallback* xFn) {
    Record("_SetOnBeginDocument");
    g_On.beginDocument = xFn;
}
void _SetOnEndDocument(TLoomEndDocumentCallback* xFn) {
    Record("_SetOnEndDocument");
    g_On.endDocument = xFn;
}
void _SetOnEnterProduction(TLoomEnterProductionCallback* xFn) {
    Record("_SetOnEnterProduction");
    g_On.enterProduction = xFn;
}
void _SetOnExitProduction(TLoomExitProductionCallback* xFn) {
    Record("_SetOnExitProduction");
    g_On.exitProduction = xFn;
}
void _SetOnAcceptToken(TLoomAcceptTokenCallback* xFn) {
    Record("_SetOnAcceptToken");
    g_On.acceptToken = xFn;
}
void _SetOnBeginBranch(TLoomBeginBranchCallback* xFn) {
    Record("_SetOnBeginBranch");
    g_On.beginBranch = xFn;
}
void _SetOnEndBranch(TLoomEndBranchCallback* xFn) {
    Record("_SetOnEndBranch");
    g_On.endBranch = xFn;
}
void _SetOnParserMessage(TLoomParserMessageCallback* xFn) {
    Record("_SetOnParserMessage");
    g_On.parserMessage = xFn;
}
void _SetOnException(TLoomExceptionCallback* xFn) {
    Record("_SetOnException");
    g_On.exception = xFn;
}
void _SetOnFileError(TLoomFileErrorCallback* xFn) {
    Record("_SetOnFileError");
    g_On.fileError = xFn;
}
void _SetContinueFn(TLoomContinueCallback* xFn) {
    Record("_SetContinueFn");
    // From now on, AskContinue puts its question through this function instead of always going on.
    g_On.continueFn = xFn;
}

#ifndef STANDIN_INCOMPLETE
// Compiled only when STANDIN_INCOMPLETE is not defined, so the incomplete build lacks this one
// entry point.
void _EnableActions(TLoomBool xEnable) {
    Record("_EnableActions");
    g_Probe.enableActions = xEnable != 0;
}
#endif

} // extern "C"
