/*
 * Binds the engine library with dlopen and dlsym. One list macro names each entry point once and
 * expands into both resolving and the presence check, so a library counts as loaded only when all
 * 27 symbols resolve. LoadEngine opens the module and calls Init, which resolves and then calls
 * _Init. FreeDll calls _Free and drops the working entry points but keeps the module, so SetActive
 * can resolve and start it again; FreeLibrary also closes the module. A failed load is remembered,
 * and every later LoadEngine returns false.
 */
#include "engine/Loomdll.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// Every entry point by name, in the order the library documents them.
// clang-format off
#define LOOM_ENTRY_POINTS(X)                                                                  \
    X(_Init) X(_Free) X(_GetVersionMajor) X(_GetVersionMinor) X(_GetVersionRelease)           \
    X(_LoadProject) X(_CompileProject) X(_SetSourceRoot) X(_SetTargetRoot) X(_SetConfigParam) \
    X(_TransformToFileN2One) X(_TransformToFileOne2One) X(_BackupTransform)                   \
    X(_TransformTextToText) X(_TransformTextToTree)                                           \
    X(_SetOnBeginDocument) X(_SetOnEndDocument) X(_SetOnEnterProduction)                      \
    X(_SetOnExitProduction) X(_SetOnAcceptToken) X(_SetOnBeginBranch) X(_SetOnEndBranch)      \
    X(_SetOnParserMessage) X(_SetOnException) X(_SetOnFileError) X(_SetContinueFn)            \
    X(_EnableActions)
// clang-format on

static_assert(sizeof(TLoomEntryPoints) == 27 * sizeof(void*), "27 entry points");

template <class Fn> void Resolve(void* xModule, Fn*& xEntry, const char* xName) {
    // dlsym yields null for a symbol the library lacks, which leaves that entry null for
    // AllPresent to catch.
    xEntry = reinterpret_cast<Fn*>(dlsym(xModule, xName));
}

TLoomEntryPoints ResolveAll(void* xModule) {
    TLoomEntryPoints entry;
#define LOOM_RESOLVE(name) Resolve(xModule, entry.name, #name);
    LOOM_ENTRY_POINTS(LOOM_RESOLVE)
#undef LOOM_RESOLVE
    return entry;
}

bool AllPresent(const TLoomEntryPoints& xEntry) {
// Expands to "true && xEntry._Init != nullptr && ..." over the whole list.
#define LOOM_PRESENT(name) &&xEntry.name != nullptr
    return true LOOM_ENTRY_POINTS(LOOM_PRESENT);
#undef LOOM_PRESENT
}

std::string VersionString(int xMajor, int xMinor, int xRelease) {
    return std::to_string(xMajor) + "." + std::to_string(xMinor) + "." + std::to_string(xRelease);
}

void FreeProgramBinding() {
    Loomdll::_LoomDll.FreeLibrary();
}

std::string ProgramFolder() {
    std::error_code error;
    // The error_code overload does not throw; on failure the path is empty, and the default
    // library path becomes "/loom_engine.dll".
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

} // namespace

TLoom_Dll::TLoom_Dll() : TLoom_Dll(ProgramFolder() + "/" + LIBRARY_NAME) {}

TLoom_Dll::TLoom_Dll(std::string xLibraryPath) : m_LibraryPath(std::move(xLibraryPath)) {}

TLoom_Dll::~TLoom_Dll() {
    FreeLibrary();
}

const std::string& TLoom_Dll::LibraryPath() const {
    return m_LibraryPath;
}

bool TLoom_Dll::LoadEngine() {
    if (m_LoadError) return false;
    if (IsDllLoaded()) return true;
    // A module kept open by FreeDll is reused, so only the entry points are resolved and _Init is
    // called again.
    if (m_Module == nullptr) {
        m_Module = dlopen(m_LibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        // The library's own objects go at exit in the reverse order of their making, before this
        // long-lived binding's destructor would stop it; a handler registered after them stops it first.
        if (m_Module != nullptr && this == &Loomdll::_LoomDll) std::atexit(&FreeProgramBinding);
    }
    const bool loaded = Init();
    m_LoadError = !loaded;
    return loaded;
}

bool TLoom_Dll::Init() {
    if (m_Module == nullptr) return false;
    m_Entry = ResolveAll(m_Module);
    // _Init runs only when every entry point resolved; with a symbol missing the library is never
    // started, so m_Started stays false and FreeDll will not call _Free.
    if (IsDllLoaded()) {
        m_Entry._Init();
        m_Started = true;
    }
    return IsDllLoaded();
}

bool TLoom_Dll::IsDllLoaded() const {
    return !m_LoadError && m_Module != nullptr && AllPresent(m_Entry);
}

bool TLoom_Dll::HasLoadError() const {
    return m_LoadError;
}

bool TLoom_Dll::SetActive() {
    // With the module open but IsDllLoaded false, as after FreeDll, Init resolves again and
    // restarts the library; after FreeLibrary the module is null and this returns false.
    if (m_Module != nullptr && !IsDllLoaded()) Init();
    return IsDllLoaded();
}

void TLoom_Dll::FreeDll() {
    if (m_Module == nullptr) return;
    // Stop the library only when it was started, and only once per start.
    if (m_Started && m_Entry._Free != nullptr) m_Entry._Free();
    m_Started = false;
    // Only _Init and _Free survive, so IsDllLoaded turns false while the module stays mapped, and
    // the cleared m_Started prevents a second _Free.
    TLoomEntryPoints kept;
    kept._Init = m_Entry._Init;
    kept._Free = m_Entry._Free;
    m_Entry = kept;
}

void TLoom_Dll::FreeLibrary() {
    if (m_Module == nullptr) return;
    // _Free runs through FreeDll before dlclose, while the library's code is still mapped.
    FreeDll();
    dlclose(m_Module);
    m_Module = nullptr;
    m_Entry = TLoomEntryPoints(); // the addresses pointed into the unloaded module
}

const TLoomEntryPoints& TLoom_Dll::Entry() const {
    return m_Entry;
}

std::string TLoom_Dll::GetDLLVersionString() const {
    if (!IsDllLoaded()) return "0.0.0";
    return VersionString(m_Entry._GetVersionMajor(), m_Entry._GetVersionMinor(),
                         m_Entry._GetVersionRelease());
}

std::string TLoom_Dll::GetComponentVersionString() const {
    return VersionString(m_VersionMajor, m_VersionMinor, m_VersionRelease);
}

void TLoom_Dll::EnableActions(bool xEnable) {
    m_Entry._EnableActions(xEnable ? 1 : 0);
}

bool TLoom_Dll::TransformToFileN2One(const std::string& xSource, const std::string& xTarget, bool xFirst,
                                     bool xLast, const std::string& xParam) {
    // The bool flags become 1 or 0 for the engine, and any nonzero result counts as success.
    return m_Entry._TransformToFileN2One(xSource.c_str(), xTarget.c_str(), xFirst ? 1 : 0, xLast ? 1 : 0,
                                         xParam.c_str()) != 0;
}

bool TLoom_Dll::TransformToFileOne2One(const std::string& xSource, const std::string& xTarget,
                                       const std::string& xParam) {
    return m_Entry._TransformToFileOne2One(xSource.c_str(), xTarget.c_str(), xParam.c_str()) != 0;
}

bool TLoom_Dll::BackupTransform(const std::string& x1, const std::string& x2, const std::string& x3,
                                const std::string& x4) {
    return m_Entry._BackupTransform(x1.c_str(), x2.c_str(), x3.c_str(), x4.c_str()) != 0;
}

namespace Loomdll {
// Default-constructed, so it binds to loom_engine.dll in the program's folder; its destructor, or
// the atexit handler that LoadEngine registers, unloads it.
TLoom_Dll _LoomDll;
} // namespace Loomdll
