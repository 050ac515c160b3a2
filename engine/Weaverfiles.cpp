// The file transformations of the engine component.
#include "engine/Customweaver.h"

#include "support/encoding/filesystemname.h"

#include <cctype>
#include <filesystem>

namespace {

// The overload with an error code does not throw. A failed check therefore counts as not existing.
bool FileExists(const std::string& xPath) {
    std::error_code error;
    return std::filesystem::exists(FileSystemName(xPath), error);
}

// Matches names such as "C:x", a letter followed by a colon. Such names are never joined to the
// source root.
bool HasDrivePart(const std::string& xFileName) {
    return xFileName.size() >= 2 && xFileName[1] == ':' &&
           std::isalpha(static_cast<unsigned char>(xFileName[0])) != 0;
}

bool EndsWithSeparator(const std::string& xPath) {
    return !xPath.empty() && (xPath.back() == '/' || xPath.back() == '\\');
}

} // namespace

// A name with a drive or a leading '/' is returned unchanged. Any other name is joined to the
// source root with one '/', unless the root already ends in a separator. For example, root "src"
// or "src/" with "a.txt" both give "src/a.txt".
std::string TCustomLoomwright::ExpandFileName(const std::string& xFileName) const {
    // An empty root must not turn a relative name into one below the file system's root.
    if (HasDrivePart(xFileName) || xFileName.starts_with('/') || m_SourceRoot.empty()) return xFileName;
    return m_SourceRoot + (EndsWithSeparator(m_SourceRoot) ? "" : "/") + xFileName;
}

bool TCustomLoomwright::TransformFile(const std::string& xSource, const std::string& xTarget,
                                      const std::string& xParam) {
    // The guard spans this one call. TransformToFiles runs TransformOneFile under its own single
    // guard for all its files.
    TRunGuard run;
    return TransformOneFile(xSource, xTarget, xParam);
}

bool TCustomLoomwright::TransformOneFile(const std::string& xSource, const std::string& xTarget,
                                         const std::string& xParam) {
    // A missing source is reported here through FileDone. For an existing source the engine
    // reports only through the callbacks, so success is read from the message list, and a
    // successful file gets no FileDone from this method.
    if (!SetActive()) return false;
    const std::string source = ExpandFileName(xSource);
    if (!FileExists(source)) {
        FileDone(source, xTarget, "source file does not exist", false);
        return false;
    }
    // The engine's own result says nothing; its reports through the callbacks do.
    m_Engine.TransformToFileOne2One(FileSystemName(source), FileSystemName(xTarget), xParam);
    return !HasError();
}

bool TCustomLoomwright::TransformToFile(const std::vector<std::string>& xSources, const std::string& xTarget,
                                        const std::string& xParam) {
    TRunGuard run;
    if (!SetActive()) return false;
    // All sources go into one target, and the engine is told whether each source is the first and
    // whether it is the last. With three sources the flags run (true, false), (false, false),
    // (false, true).
    bool result = true;
    for (size_t i = 0; i < xSources.size(); ++i) {
        const std::string source = ExpandFileName(xSources[i]);
        if (FileExists(source)) {
            result = m_Engine.TransformToFileN2One(FileSystemName(source), FileSystemName(xTarget), i == 0,
                                                   i + 1 == xSources.size(), xParam);
            FileDone(source, xTarget, source + " transformed to " + xTarget, result);
        } else {
            result = false;
            FileDone(source, xTarget, "source file does not exist", false);
        }
        // result holds the outcome of the last file handled. A stop ends the loop after the
        // current file's report.
        if (GetStopped()) break;
    }
    return result;
}

bool TCustomLoomwright::TransformToFiles(const std::vector<std::string>& xSources,
                                         const std::vector<std::string>& xTargets,
                                         const std::string& xParam) {
    TRunGuard run;
    if (!SetActive()) return false;
    // Mismatched lists reach only OnException. Nothing is added to the message list and no file is
    // touched.
    if (xSources.size() != xTargets.size()) {
        if (OnException) OnException(this, "different numbers of source files and target files");
        return false;
    }
    bool result = true;
    for (size_t i = 0; i < xSources.size(); ++i) {
        result = TransformOneFile(xSources[i], xTargets[i], xParam);
        // This report uses the names as passed, not the expanded ones, and result again reflects
        // only the last file handled.
        FileDone(xSources[i], xTargets[i], xSources[i] + " to " + xTargets[i], result);
        if (GetStopped()) break;
    }
    return result;
}

// Adds a plain message on success or an error otherwise, then fires one event: OnFileDone when
// bound, else OnFileSuccess or OnFileError by outcome. Binding OnFileDone therefore means the
// other two are never fired from here.
void TCustomLoomwright::FileDone(const std::string& xSource, const std::string& xTarget,
                                 const std::string& xMessage, bool xSuccess) {
    if (xSuccess)
        AddMessage(std::make_unique<TLoomMessage>(xMessage, false));
    else
        AddMessage(std::make_unique<TLoomError>(xMessage));
    if (OnFileDone)
        OnFileDone(this, xSource, xTarget, xMessage, xSuccess);
    else if (xSuccess && OnFileSuccess)
        OnFileSuccess(this, xSource, xTarget, xMessage);
    else if (!xSuccess && OnFileError)
        OnFileError(this, xSource, xTarget, xMessage);
}
