/*
 * Drives the one shared conversion engine for a component. Setters store values and mark the
 * component modified. Each transform first calls SetActive, which takes a quick path when nothing
 * changed and otherwise runs LoadEngine, LoadProject, CompileProject and the binding's SetActive.
 * Four statics record what the shared engine holds: the component receiving callbacks, the
 * compiled project with its EnableActions value, and whether a transformation runs. A component is
 * active only while these name it and its settings and the library is loaded. Each activation
 * empties the messages and starts them with a non-error "ok", so HasError after a transform sees
 * only messages added since it began.
 */
#include "engine/Customweaver.h"

#include "support/encoding/filesystemname.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Null whenever no component owns the engine's callbacks; LoadEngine, a failed compile,
// ForgetCompiled and the destructor of the current component all reset it.
TCustomLoomwright* TCustomLoomwright::CurrentLoomwright = nullptr;
std::string TCustomLoomwright::CompiledProject;
bool TCustomLoomwright::CompiledEnableActions = true;
bool TCustomLoomwright::Transforming = false;

TCustomLoomwright::TRunGuard::TRunGuard() {
    // Events run inside a transformation; one of them starting another would switch the
    // engine's project under the running one.
    if (Transforming) throw std::runtime_error("a conversion is already running");
    // Set only after the check; if the constructor throws, no guard object exists, so its
    // destructor cannot clear the flag of the transformation already running.
    Transforming = true;
}

TCustomLoomwright::TRunGuard::~TRunGuard() {
    Transforming = false;
}

TCustomLoomwright::TCustomLoomwright(CEventPumpAbs& xPump, CNotifierAbs& xNotifier, TLoom_Dll& xEngine)
    : m_Pump(xPump), m_Notifier(xNotifier), m_Engine(xEngine) {
    SetModified(false);
}

TCustomLoomwright::~TCustomLoomwright() {
    if (CurrentLoomwright == this) CurrentLoomwright = nullptr; // no callback may reach a dead component
}

const std::string& TCustomLoomwright::Project() const {
    return m_Project;
}

void TCustomLoomwright::SetProject(const std::string& xProject) {
    // Compared as text: "a.proj" and "./a.proj" count as different and force a recompile on the
    // next transform, since IsCompiled compares the path strings.
    if (xProject == m_Project) return;
    SetModified(true);
    m_Project = xProject;
}

const std::string& TCustomLoomwright::SourceRoot() const {
    return m_SourceRoot;
}

void TCustomLoomwright::SetSourceRoot(const std::string& xRoot) {
    ChangeSetting(m_SourceRoot, xRoot, &TLoomEntryPoints::_SetSourceRoot, true);
}

const std::string& TCustomLoomwright::TargetRoot() const {
    return m_TargetRoot;
}

void TCustomLoomwright::SetTargetRoot(const std::string& xRoot) {
    ChangeSetting(m_TargetRoot, xRoot, &TLoomEntryPoints::_SetTargetRoot, true);
}

const std::string& TCustomLoomwright::ConfigParam() const {
    return m_ConfigParam;
}

void TCustomLoomwright::SetConfigParam(const std::string& xParam) {
    ChangeSetting(m_ConfigParam, xParam, &TLoomEntryPoints::_SetConfigParam, false);
}

// One helper serves all three setters because _SetSourceRoot, _SetTargetRoot and _SetConfigParam
// have the same function type, so one member pointer type fits each.
void TCustomLoomwright::ChangeSetting(std::string& xField, const std::string& xValue,
                                      TLoom_SetSourceRoot* TLoomEntryPoints::*xPass, bool xIsPath) {
    if (xValue != xField) {
        SetModified(true);
        xField = xValue;
    }
    // An active engine is told the value even when it is unchanged; paths go through
    // FileSystemName, the configuration parameter as it is.
    if (GetActive()) (m_Engine.Entry().*xPass)((xIsPath ? FileSystemName(xField) : xField).c_str());
}

bool TCustomLoomwright::EnableActions() const {
    return m_EnableActions;
}

void TCustomLoomwright::SetEnableActions(bool xEnable) {
    if (xEnable == m_EnableActions) return;
    m_EnableActions = xEnable;
    // The new flag no longer matches CompiledEnableActions, so IsCompiled turns false and the next
    // activation recompiles.
    SetModified(true);
}

std::string TCustomLoomwright::TransformString(const std::string& xSource, const std::string& xParam) {
    // Declared first so that Transforming is cleared on every return and on any exception thrown
    // after this point.
    TRunGuard run;
    if (!SetActive()) return {};
    const char* result = m_Engine.Entry()._TransformTextToText(xSource.c_str(), xParam.c_str());
    // The engine owns the returned buffer only until its next call, so it is copied here; a null
    // result becomes an empty text.
    std::string text = result != nullptr ? result : "";
    // Only a transform that reached the engine clears the flag, so the next one can take
    // SetActive's quick path.
    SetModified(false);
    return text;
}

bool TCustomLoomwright::TransformToTree(const std::string& xSource, const std::string& xParam) {
    TRunGuard run;
    if (!SetActive()) return false;
    const bool result = m_Engine.Entry()._TransformTextToTree(xSource.c_str(), xParam.c_str()) != 0;
    SetModified(false);
    return result;
}

bool TCustomLoomwright::SetActive() {
    ClearMessages();
    // Quick path example: after one TransformString with project "a.proj", m_Modified is false and
    // the statics still name this component and "a.proj", so a second call skips loading and
    // compiling.
    if (!GetModified() && GetActive()) {
        m_Running = true; // a stop ends one transformation, not the ones after it
        return true;
    }
    if (!CompileProject()) return false;
    SetModified(true);
    if (!m_Engine.SetActive()) return false;
    CurrentLoomwright = this;
    m_Running = true;
    return true;
}

bool TCustomLoomwright::LoadEngine() {
    // Cleared first, so a failure here leaves no component receiving callbacks; LoadProject sets
    // it back.
    CurrentLoomwright = nullptr;
    if (m_Engine.IsDllLoaded()) return true;
    if (m_Engine.LoadEngine()) {
        ForgetCompiled(); // a freshly started engine holds no project
        SetEventHandler();
        return true;
    }
    // Where the program looked, so that the user can tell whether the library is missing there.
    const std::string text = "could not load \"" + m_Engine.LibraryPath() + "\"";
    AddMessage(std::make_unique<TLoomError>(text));
    m_Notifier.ShowNotice(text);
    return false;
}

bool TCustomLoomwright::LoadProject() {
    if (!LoadEngine()) return false;
    CurrentLoomwright = this;
    if (IsCompiled()) return true;
    if (m_Engine.Entry()._LoadProject(FileSystemName(m_Project).c_str()) != 0) return true;
    AddMessage(std::make_unique<TLoomError>("could not load project \"" + m_Project + "\""));
    return false;
}

bool TCustomLoomwright::CompileProject() {
    if (!LoadProject()) return false;
    if (IsCompiled()) return true;
    // The shared record is written before _CompileProject runs, so IsCompiled and GetActive
    // already hold during callbacks from the compile, and m_Running keeps GetStopped false; a
    // failed compile clears the project and the current component again.
    CompiledEnableActions = m_EnableActions;
    m_Engine.EnableActions(m_EnableActions);
    m_Running = true;
    CompiledProject = m_Project;
    if (m_Engine.Entry()._CompileProject() != 0) return true;
    CurrentLoomwright = nullptr;
    CompiledProject.clear();
    AddMessage(std::make_unique<TLoomError>("could not compile project \"" + m_Project + "\""));
    return false;
}

bool TCustomLoomwright::IsCompiled() const {
    return CompiledProject == m_Project && CompiledEnableActions == m_EnableActions;
}

bool TCustomLoomwright::GetActive() const {
    return CurrentLoomwright == this && IsCompiled() && m_Engine.IsDllLoaded();
}

bool TCustomLoomwright::GetModified() const {
    return m_Modified || !GetActive();
}

void TCustomLoomwright::SetModified(bool xModified) {
    m_Modified = xModified;
}

void TCustomLoomwright::Stop() {
    m_Running = false;
}

bool TCustomLoomwright::GetStopped() const {
    return !m_Running;
}

void TCustomLoomwright::AddMessage(std::unique_ptr<TLoomMessage> xMessage) {
    m_Messages.push_back(std::move(xMessage));
}

void TCustomLoomwright::ClearMessages() {
    m_Messages.clear();
    AddMessage(std::make_unique<TLoomMessage>("ok", false));
}

int TCustomLoomwright::GetMessageCount() const {
    return static_cast<int>(m_Messages.size());
}

const TLoomMessage* TCustomLoomwright::GetMessage(int xIndex) const {
    if (xIndex < 0 || xIndex >= GetMessageCount()) return nullptr;
    return m_Messages[static_cast<size_t>(xIndex)].get();
}

const TLoomMessage* TCustomLoomwright::GetLastMessage() const {
    return GetMessage(GetMessageCount() - 1);
}

bool TCustomLoomwright::HasError() const {
    return std::any_of(m_Messages.begin(), m_Messages.end(), [](const auto& m) { return m->IsError(); });
}

void TCustomLoomwright::ForgetCompiled() {
    CurrentLoomwright = nullptr;
    CompiledProject.clear();
    // Back to the start values, so no component counts as compiled or active until the next
    // compile.
    CompiledEnableActions = true;
}

void TCustomLoomwright::FreeDll() {
    // The binding keeps the module loaded. Forgetting the compiled state makes the next activation
    // restart the engine through LoadEngine, then load and compile the project again.
    m_Engine.FreeDll();
    ForgetCompiled();
}

void TCustomLoomwright::FreeLibrary() {
    ForgetCompiled();
    m_Engine.FreeLibrary();
}

bool TCustomLoomwright::IsDllLoaded() const {
    return m_Engine.IsDllLoaded();
}

bool TCustomLoomwright::HasLoadError() const {
    return m_Engine.HasLoadError();
}

int TCustomLoomwright::GetDllVersionMajor() const {
    return IsDllLoaded() ? m_Engine.Entry()._GetVersionMajor() : 0;
}

int TCustomLoomwright::GetDllVersionMinor() const {
    return IsDllLoaded() ? m_Engine.Entry()._GetVersionMinor() : 0;
}

int TCustomLoomwright::GetDllVersionRelease() const {
    return IsDllLoaded() ? m_Engine.Entry()._GetVersionRelease() : 0;
}

std::string TCustomLoomwright::GetDllVersionString() const {
    return m_Engine.GetDLLVersionString();
}

std::string TCustomLoomwright::GetComponentVersionString() const {
    return m_Engine.GetComponentVersionString();
}

bool TCustomLoomwright::Execute(const std::string&) {
    return true;
}

void TCustomLoomwright::BeforeAcceptToken(const std::string&, int, unsigned, unsigned, unsigned, bool) {}

void TCustomLoomwright::BeforeEnterProduction(const std::string&, int) {}

void TCustomLoomwright::BeforeExitProduction() {}

void TCustomLoomwright::BeforeBeginBranch(const std::string&, eLoomNodeKind) {}

void TCustomLoomwright::BeforeEndBranch() {}
