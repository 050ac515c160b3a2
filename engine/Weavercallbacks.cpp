// The engine's callbacks: each goes to the current component, runs its hook and fires its event.
#include "engine/Customweaver.h"

#include "support/encoding/filesystemname.h"

#include <exception>

/// The functions registered with the engine. The engine calls them inside one of its entry
/// points, so nothing may be thrown back into it: a failing handler is recorded and stops
/// the transformation.
struct TLoomCallbacks {
    // The engine may pass null strings. An empty string replaces them, so handlers and list
    // entries always receive a valid std::string.
    static std::string Text(const char* xText) { return xText != nullptr ? xText : ""; }
    // A file name from the engine as the program holds paths; as it came when it has no such form.
    static std::string PathText(const char* xName) {
        std::string path = Text(xName);
        PathFromFileSystem(path, path);
        return path;
    }

    // Every callback runs through here. With no current component the call is dropped. Otherwise
    // the action runs against that component, and an exception of any kind becomes an error entry
    // plus Stop, so it never propagates into the engine. The next ContinueCallback then sees the
    // stopped state and answers 0.
    template <class Action> static void Dispatch(Action xAction) {
        TCustomLoomwright* weaver = TCustomLoomwright::CurrentLoomwright;
        if (weaver == nullptr) return;
        try {
            xAction(*weaver);
        } catch (const std::exception& e) {
            Fail(*weaver, e.what());
        } catch (...) {
            Fail(*weaver, "internal error");
        }
    }

    // The error is recorded before stopping, so the list already holds it when the caller reads
    // the result after the engine returns.
    static void Fail(TCustomLoomwright& xWeaver, const std::string& xWhat) {
        xWeaver.AddMessage(std::make_unique<TLoomError>(xWhat));
        xWeaver.Stop();
    }

    static void BeginDocumentCallback(const char* xName) {
        Dispatch([&](TCustomLoomwright& w) {
            if (w.OnBeginDocument) w.OnBeginDocument(&w, Text(xName));
        });
    }

    static void EndDocumentCallback() {
        Dispatch([](TCustomLoomwright& w) {
            if (w.OnEndDocument) w.OnEndDocument(&w);
        });
    }

    static void EnterProductionCallback(const char* xName, int xSymno) {
        Dispatch([&](TCustomLoomwright& w) {
            // The component's own hook runs first, then the bound handler. If the hook throws,
            // Dispatch catches it and the handler is not called for this production.
            w.BeforeEnterProduction(Text(xName), xSymno);
            if (w.OnEnterProduction) w.OnEnterProduction(&w, Text(xName), xSymno);
        });
    }

    static void ExitProductionCallback() {
        Dispatch([](TCustomLoomwright& w) {
            w.BeforeExitProduction();
            if (w.OnExitProduction) w.OnExitProduction(&w);
        });
    }

    // The engine counts positions from 0, the events from 1.
    static void AcceptTokenCallback(const char* xName, int xSymno, unsigned xIgnoredBegin,
                                    unsigned xRecognizedBegin, unsigned xRecognizedEnd, TLoomBool xIsSkip) {
        Dispatch([&](TCustomLoomwright& w) {
            const std::string name = Text(xName);
            // Each position is shifted to the events' count from 1, and hook and handler get the
            // same values. For example, a token the engine reports with begin 0 and end 3 arrives
            // as 1 and 4. The engine's integer flag becomes a bool.
            w.BeforeAcceptToken(name, xSymno, xIgnoredBegin + 1, xRecognizedBegin + 1, xRecognizedEnd + 1,
                                xIsSkip != 0);
            if (w.OnAcceptToken)
                w.OnAcceptToken(&w, name, xSymno, xIgnoredBegin + 1, xRecognizedBegin + 1, xRecognizedEnd + 1,
                                xIsSkip != 0);
        });
    }

    static void BeginBranchCallback(const char* xName, unsigned char xNodeKind) {
        Dispatch([&](TCustomLoomwright& w) {
            const auto kind = static_cast<eLoomNodeKind>(xNodeKind);
            w.BeforeBeginBranch(Text(xName), kind);
            if (w.OnBeginBranch) w.OnBeginBranch(&w, Text(xName), kind);
        });
    }

    static void EndBranchCallback() {
        Dispatch([](TCustomLoomwright& w) {
            w.BeforeEndBranch();
            if (w.OnEndBranch) w.OnEndBranch(&w);
        });
    }

    // The engine's reports are kept in the list even without a handler, so that a caller
    // learns that the transformation failed.
    static void ParserMessageCallback(const char* xWhat, unsigned xLastPosition, unsigned xPosition,
                                      const char* xProduction, const char* xSymbol, unsigned char xKind,
                                      unsigned xNumber) {
        Dispatch([&](TCustomLoomwright& w) {
            // Parser-message positions are not shifted. They go to the handler and to the list
            // exactly as the engine gave them, and xNumber reaches only the handler.
            const auto kind = static_cast<eParserMessage>(xKind);
            if (w.OnParserMessage)
                w.OnParserMessage(&w, Text(xWhat), xLastPosition, xPosition, Text(xProduction), Text(xSymbol),
                                  kind, xNumber);
            // The entry is added after the handler. IsErrorKind decides its failure flag:
            // pmWarning gives a non-error entry, while pmParseError gives an error.
            w.AddMessage(std::make_unique<TLoomParserMessage>(
                Text(xWhat), xLastPosition, xPosition, Text(xProduction), Text(xSymbol), IsErrorKind(kind)));
        });
    }

    static void ExceptionCallback(const char* xWhat) {
        Dispatch([&](TCustomLoomwright& w) {
            // The handler runs first, and the error entry is added whether or not a handler is
            // bound. If the handler throws, Fail records that error instead.
            if (w.OnException) w.OnException(&w, Text(xWhat));
            w.AddMessage(std::make_unique<TLoomError>(Text(xWhat)));
        });
    }

    static void FileErrorCallback(const char* xSourceFile, const char* xTargetFile, const char* xMessage) {
        Dispatch([&](TCustomLoomwright& w) {
            // Both paths are converted once and shared by the handler and the entry. The entry is
            // always marked as a failure.
            const std::string source = PathText(xSourceFile);
            const std::string target = PathText(xTargetFile);
            if (w.OnFileError) w.OnFileError(&w, source, target, Text(xMessage));
            w.AddMessage(std::make_unique<TLoomFileMessage>(Text(xMessage), source, target, true));
        });
    }

    // With no current component the engine is told 1, meaning go on. answer starts false, so if
    // AskContinue throws, Dispatch records the error and stops the component, and the engine is
    // told 0.
    static TLoomBool ContinueCallback() {
        if (TCustomLoomwright::CurrentLoomwright == nullptr) return 1;
        bool answer = false;
        Dispatch([&](TCustomLoomwright& w) { answer = w.AskContinue(); });
        return answer ? 1 : 0;
    }
};

// Registers every callback with the engine, then gives it the roots, converted by FileSystemName,
// and the configuration parameter. The callbacks reach a component only through CurrentLoomwright,
// so registration alone does not route events to this instance.
void TCustomLoomwright::SetEventHandler() {
    const TLoomEntryPoints& engine = m_Engine.Entry();
    engine._SetOnException(&TLoomCallbacks::ExceptionCallback);
    engine._SetOnFileError(&TLoomCallbacks::FileErrorCallback);
    engine._SetContinueFn(&TLoomCallbacks::ContinueCallback);
    engine._SetOnBeginDocument(&TLoomCallbacks::BeginDocumentCallback);
    engine._SetOnEndDocument(&TLoomCallbacks::EndDocumentCallback);
    engine._SetOnEnterProduction(&TLoomCallbacks::EnterProductionCallback);
    engine._SetOnExitProduction(&TLoomCallbacks::ExitProductionCallback);
    engine._SetOnAcceptToken(&TLoomCallbacks::AcceptTokenCallback);
    engine._SetOnBeginBranch(&TLoomCallbacks::BeginBranchCallback);
    engine._SetOnEndBranch(&TLoomCallbacks::EndBranchCallback);
    engine._SetOnParserMessage(&TLoomCallbacks::ParserMessageCallback);
    engine._SetOnFileError(
        &TLoomCallbacks::FileErrorCallback); // a second time, as the engine has always been told
    engine._SetSourceRoot(FileSystemName(m_SourceRoot).c_str());
    engine._SetTargetRoot(FileSystemName(m_TargetRoot).c_str());
    engine._SetConfigParam(m_ConfigParam.c_str());
}

// A stopped component answers false without asking anyone. Otherwise the Continue handler decides,
// starting from true, or DefaultContinue does when no handler is bound. A false answer stops the
// component, so every later call answers false at once.
bool TCustomLoomwright::AskContinue() {
    if (GetStopped()) return false;
    bool answer = true;
    if (Continue)
        Continue(this, answer);
    else
        answer = DefaultContinue();
    if (!answer) Stop();
    return answer;
}

// Pending events are processed first, so that a key press can be seen. Escape ends the run only
// while the application is active; when it is inactive the answer is true whatever the key state.
bool TCustomLoomwright::DefaultContinue() {
    m_Pump.ProcessPendingEvents();
    const bool escape = m_Pump.EscapePressed(); // read even when inactive, so a stale press is used up
    return !m_Pump.IsApplicationActive() || !escape;
}
