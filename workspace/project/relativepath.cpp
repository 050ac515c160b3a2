/*
 * Shows the project's conversion error, if any, under the Error caption and returns whatever path
 * that conversion gave.
 */
#include "workspace/project/relativepath.h"

#include "site/program/programtexts.h"

#include <utility>

std::string ToRelativePath(const CProjectState& xProject, const std::string& xPath,
                           CUserDialogsAbs& xDialogs) {
    RRelativePath relative = xProject.ToRelativePath(xPath);
    if (!relative.Error.empty()) xDialogs.ShowMessage(relative.Error, ProgramText(txtError));
    return std::move(relative.Path);
}
