/*
 * Decides whether a stored path can be used here, testing the path itself before the project
 * folder.
 */
#include "site/model/reachablepaths.h"

#include "support/paths/drives.h"

bool IsReachable(const CProjectState& xProject, const std::string& xPath) {
    if (IsUnreachablePath(xPath)) return false;
    // A relative path needs m_AbsBaseDir to be reachable and absolute itself.
    return CFileSystem(xPath).IsAbsPath() ||
           (!IsUnreachablePath(xProject.m_AbsBaseDir) && CFileSystem(xProject.m_AbsBaseDir).IsAbsPath());
}
