/*
 * Turns stored paths that may use backslashes or name a drive into paths of this system.
 * CFileSystem rewrites every backslash as a slash before boost sees the text, then classifies the
 * result: IsAbsPath says whether it starts with a slash, and GetDrive returns its drive or server
 * name. GetRelativePath and GetAbsolutePath use these two tests to decide whether to return a path
 * as it stands or pass it to Abs2Rel or Rel2Abs.
 */
#include "drives.h"

#include "components.h"
#include "support/res/stringfactory.h"
#include "support/res/utilitytexts.h"
#include "support/text/text.h"
#include "support/trace/guard.h"
#include "support/whaterror.h"

#include <algorithm>
#include <cctype>

namespace {

// The text is taken by value, so the caller's copy is left as it was: "C:\site" becomes "C:/site".
std::string WithSlashes(std::string xText) {
    std::replace(xText.begin(), xText.end(), '\\', '/');
    return xText;
}

} // namespace

CFileSystem::CFileSystem(const std::string& xStr) : boost::filesystem::path(WithSlashes(xStr)) {
    TraceEntry("CFileSystem::CFileSystem(const std::string& str, bool");
}

// A drive path such as "C:/x" does not start with a slash, so it is not absolute here.
bool CFileSystem::IsAbsPath() const {
    return TraceGuard("CFileSystem::IsAbsPath()", [&] { return !empty() && native().front() == '/'; });
}

std::string CFileSystem::GetDrive() const {
    return TraceGuard("CFileSystem::GetDrive()", [&] {
        const std::string& text = native();
        // "//" alone names a server too, one without a name: joined with a file's name it would name one.
        bool network =
            text.size() >= 2 && text[0] == '/' && text[1] == '/' && (text.size() == 2 || text[2] != '/');
        // For a server name the search starts after the two slashes: "//srv/share" gives end 5 and
        // so "//srv". Otherwise "C:/x" gives end 1 and so "C:", while "/x" (end 0) and "ab:c" (end
        // 2) give no drive.
        std::size_t end = text.find_first_of("/:", network ? 2 : 0);
        if (network) return text.substr(0, end);
        // Only a letter before the colon is a drive: "notes:v2.txt" is a file name here.
        bool drive = end == 1 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])) != 0;
        return drive ? text.substr(0, 2) : std::string();
    });
}

bool IsUnreachablePath(const std::string& xPath) {
    return !CFileSystem(xPath).GetDrive().empty();
}

std::string GetRelativePath(const std::string& xBase, const std::string& xPath) {
    return TraceGuard("utlfilesystem: GetRelativePath", [&] {
        CFileSystem path(xPath);
        CFileSystem base(xBase);
        // This is checked before the base, so a relative path throws even against a relative base.
        if (!path.IsAbsPath())
            throw CWhatError(GetResStringWithParams<CUtlres>(21, xPath.c_str(), xBase.c_str()));
        // Two paths that both have no drive count as the same drive, so "/a/x" against "/a/y" goes
        // on to Abs2Rel and gives "../x".
        if (!base.IsAbsPath() || !SameIgnoringCase(base.GetDrive(), path.GetDrive())) return xPath;
        return Abs2Rel(xPath, xBase);
    });
}

std::string GetAbsolutePath(const std::string& xBase, const std::string& xPath) {
    return TraceGuard("utlfilesystem: GetAbsolutePath", [&] {
        CFileSystem path(xPath);
        // A path with a drive keeps its backslashes.
        if (!path.GetDrive().empty()) return xPath;
        if (path.IsAbsPath()) return path.string(); // a stored "\x" names "/x" here
        // A relative base yields a relative result.
        return Rel2Abs(xPath, xBase);
    });
}
