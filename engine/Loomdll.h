#pragma once
/// Binding to the conversion engine library: loads it from an absolute path, resolves its
/// 27 entry points, starts and stops it, and reports its version and that of the binding.

#include "engine/LoomApi.h"

#include <string>

/// The loaded engine library. Not copyable: it owns the module handle.
class TLoom_Dll {
public:
    /// File name of the engine library, looked for in the program's folder by default.
    static constexpr const char* LIBRARY_NAME = "loom_engine.dll";

    /// Binds to "loom_engine.dll" in the folder of the running program.
    TLoom_Dll();
    /// Binds to the library at the given absolute path.
    explicit TLoom_Dll(std::string xLibraryPath);
    /// Stops and unloads the library (`FreeLibrary`).
    ~TLoom_Dll();
    TLoom_Dll(const TLoom_Dll&) = delete;
    TLoom_Dll& operator=(const TLoom_Dll&) = delete;

    /// The path the library is loaded from.
    const std::string& LibraryPath() const;
    /// Loads and starts the library if needed; false for good once a load has failed.
    bool LoadEngine();
    /// Resolves the entry points and, when all are present, calls `_Init`; true when all are present.
    bool Init();
    /// No load error, a module, and all 27 entry points present.
    bool IsDllLoaded() const;
    /// Whether a load failed; such a library is never tried again.
    bool HasLoadError() const;
    /// Resolves the entry points again after `FreeDll` (calling `_Init` again); then `IsDllLoaded`.
    bool SetActive();
    /// Stops the library (`_Free`) and drops every entry point but `_Init` and `_Free`; keeps the module.
    void FreeDll();
    /// `FreeDll`, then unloads the module.
    void FreeLibrary();
    /// The entry points as resolved; callers check `IsDllLoaded` before calling through them.
    const TLoomEntryPoints& Entry() const;
    /// The library's version as "major.minor.release"; "0.0.0" when not loaded.
    std::string GetDLLVersionString() const;
    /// The binding's own version, "1.7.4".
    std::string GetComponentVersionString() const;
    /// `_EnableActions` with the flag.
    void EnableActions(bool xEnable);
    /// `_TransformToFileN2One` with the arguments unchanged; the library must be loaded.
    bool TransformToFileN2One(const std::string& xSource, const std::string& xTarget, bool xFirst, bool xLast,
                              const std::string& xParam);
    /// `_TransformToFileOne2One` with the arguments unchanged; the library must be loaded.
    bool TransformToFileOne2One(const std::string& xSource, const std::string& xTarget,
                                const std::string& xParam);
    /// `_BackupTransform` with the four texts in order; the library must be loaded.
    bool BackupTransform(const std::string& x1, const std::string& x2, const std::string& x3,
                         const std::string& x4);

private:
    void* m_Module = nullptr; ///< handle from dlopen, null while not loaded
    int m_VersionMajor = 1;   ///< version of the binding
    int m_VersionMinor = 7;
    int m_VersionRelease = 4;
    bool m_LoadError = false;  ///< set for good by a failed load
    bool m_Started = false;    ///< `_Init` was called and `_Free` not yet
    std::string m_LibraryPath; ///< absolute path of the library file
    TLoomEntryPoints m_Entry;  ///< the resolved entry points
};

namespace Loomdll {
/// The program's one binding, shared by every engine component. A library it loaded is stopped and
/// unloaded at exit, while the library's own objects still exist.
extern TLoom_Dll _LoomDll;
} // namespace Loomdll
