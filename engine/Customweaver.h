#pragma once
/// The engine component: keeps a converter project with its settings, loads and compiles it in
/// the one conversion engine only when something changed, transforms a text or files, collects
/// the engine's messages and turns the engine's callbacks into events.
///
/// A transformation has failed when `HasError` is true after it: the library or the project
/// could not be used, the engine reported an error, or an event handler threw.

#include "engine/EventPump.h"
#include "engine/Loomdll.h"
#include "engine/Loomevents.h"
#include "engine/Loommessage.h"
#include "engine/Notifier.h"

#include <memory>
#include <string>
#include <vector>

struct TLoomCallbacks;

/// Base of the engine components. All components share the one engine: the one active
/// component receives its callbacks.
class TCustomLoomwright {
public:
    /// Uses the pump for the question whether to go on, the notifier for a library that cannot
    /// be loaded, and the given engine binding (the program's one by default).
    TCustomLoomwright(CEventPumpAbs& xPump, CNotifierAbs& xNotifier, TLoom_Dll& xEngine = Loomdll::_LoomDll);
    virtual ~TCustomLoomwright();
    TCustomLoomwright(const TCustomLoomwright&) = delete;
    TCustomLoomwright& operator=(const TCustomLoomwright&) = delete;

    /// Path of the converter project.
    const std::string& Project() const;
    /// Sets the project; a different path (compared exactly) marks the component modified.
    void SetProject(const std::string& xProject);
    const std::string& SourceRoot() const;
    /// Folder of the sources; also completes relative source names of the file transforms.
    void SetSourceRoot(const std::string& xRoot);
    const std::string& TargetRoot() const;
    void SetTargetRoot(const std::string& xRoot);
    const std::string& ConfigParam() const;
    void SetConfigParam(const std::string& xParam);
    /// Whether the project's actions are on when it is compiled; true at first.
    bool EnableActions() const;
    void SetEnableActions(bool xEnable);

    /// The engine's transformation of the text, copied; empty when the component cannot be
    /// activated. Throws std::runtime_error when another transformation is running.
    std::string TransformString(const std::string& xSource, const std::string& xParam);
    /// Transforms the text into the engine's own tree; true on success.
    bool TransformToTree(const std::string& xSource, const std::string& xParam);
    /// Transforms one source file (completed by `ExpandFileName`) into the target file.
    bool TransformFile(const std::string& xSource, const std::string& xTarget, const std::string& xParam);
    /// Transforms the sources in order into the one target; the result of the last source.
    bool TransformToFile(const std::vector<std::string>& xSources, const std::string& xTarget,
                         const std::string& xParam);
    /// Transforms each source into the target at the same index; the result of the last pair.
    bool TransformToFiles(const std::vector<std::string>& xSources, const std::vector<std::string>& xTargets,
                          const std::string& xParam);

    /// Makes this component's project the compiled, active one; the step before every transform.
    virtual bool SetActive();
    /// Loads the engine library if needed and registers the callbacks.
    bool LoadEngine();
    /// Loads the project into the engine unless it is compiled there already.
    bool LoadProject();
    /// Loads the project and compiles it unless it is compiled there already.
    bool CompileProject();
    /// The engine holds this project, compiled with this `EnableActions` value.
    bool IsCompiled() const;
    /// This component is the engine's current one and its project is compiled.
    bool GetActive() const;
    /// The next transform must go through the whole activation; always true when not active.
    virtual bool GetModified() const;
    virtual void SetModified(bool xModified);
    /// Asks the running transformation to stop at the engine's next question whether to go on.
    void Stop();
    /// Whether the current transformation was stopped.
    bool GetStopped() const;

    /// Completes a relative file name with the source root.
    std::string ExpandFileName(const std::string& xFileName) const;

    void AddMessage(std::unique_ptr<TLoomMessage> xMessage);
    /// Empties the list, then adds the message "ok".
    void ClearMessages();
    int GetMessageCount() const;
    /// The message at the index (from 0); null at or past the end.
    const TLoomMessage* GetMessage(int xIndex) const;
    /// The last message; null when the list is empty.
    virtual const TLoomMessage* GetLastMessage() const;
    /// Some message in the list is an error.
    bool HasError() const;
    /// Records a finished file and fires `OnFileDone`, or else `OnFileSuccess` or `OnFileError`.
    void FileDone(const std::string& xSource, const std::string& xTarget, const std::string& xMessage,
                  bool xSuccess);

    /// Stops the engine (its module stays loaded); the next transform starts it and compiles anew.
    void FreeDll();
    /// Stops and unloads the engine library.
    void FreeLibrary();
    bool IsDllLoaded() const;
    /// The engine library could not be loaded, which the notifier has told the user (naming
    /// the library's absolute path) at each attempt.
    bool HasLoadError() const;
    /// The library's version numbers; 0 when it is not loaded.
    int GetDllVersionMajor() const;
    int GetDllVersionMinor() const;
    int GetDllVersionRelease() const;
    std::string GetDllVersionString() const;
    std::string GetComponentVersionString() const;
    /// Does nothing and succeeds; derived components may run something of their own.
    virtual bool Execute(const std::string& xText);

    TOnBeginDocument OnBeginDocument;
    TOnExit OnEndDocument;
    TOnEnterProduction OnEnterProduction;
    TOnExit OnExitProduction;
    TOnAcceptToken OnAcceptToken;
    TOnBranch OnBeginBranch;
    TOnExit OnEndBranch;
    TOnParserMessage OnParserMessage;
    TOnExceptionEvent OnException;
    TOnSourceTarget OnFileError;
    TOnSourceTarget OnFileSuccess;
    TOnFileDone OnFileDone;
    /// Replaces the default question (pending events, then Escape) whether to go on.
    TContinue Continue;

protected:
    /// Hooks run before the matching event is fired; they do nothing here.
    virtual void BeforeAcceptToken(const std::string& xasName, int xeSymno, unsigned xlwIgnoredBegin,
                                   unsigned xlwRecognizedBegin, unsigned xlwRecognizedEnd, bool xbIsSkip);
    virtual void BeforeEnterProduction(const std::string& xasName, int xeSymno);
    virtual void BeforeExitProduction();
    virtual void BeforeBeginBranch(const std::string& xasName, eLoomNodeKind xeNodeKind);
    virtual void BeforeEndBranch();

private:
    friend struct TLoomCallbacks;

    /// Marks a transformation as running for its lifetime; refuses a second one.
    class TRunGuard {
    public:
        TRunGuard();
        ~TRunGuard();
    };

    void SetEventHandler();
    bool AskContinue();
    bool DefaultContinue();
    bool TransformOneFile(const std::string& xSource, const std::string& xTarget, const std::string& xParam);
    /// Sets xField and tells an active engine; a path (xIsPath) in the file system's encoding.
    void ChangeSetting(std::string& xField, const std::string& xValue,
                       TLoom_SetSourceRoot* TLoomEntryPoints::*xPass, bool xIsPath);
    static void ForgetCompiled();

    // One engine, so what it holds is shared by all components.
    static TCustomLoomwright* CurrentLoomwright; ///< receives the callbacks; null at start
    static std::string CompiledProject;          ///< project last compiled in the engine
    static bool CompiledEnableActions;           ///< `EnableActions` of that compile
    static bool Transforming;                    ///< a transformation is under way

    bool m_Modified = false; ///< the next transform goes through the whole activation
    bool m_Running = false;  ///< cleared by `Stop`
    bool m_EnableActions = true;
    std::vector<std::unique_ptr<TLoomMessage>> m_Messages; ///< in order of arrival
    std::string m_Project;
    std::string m_SourceRoot;
    std::string m_TargetRoot;
    std::string m_ConfigParam;
    CEventPumpAbs& m_Pump;
    CNotifierAbs& m_Notifier;
    TLoom_Dll& m_Engine;
};
