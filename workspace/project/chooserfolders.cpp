/*
 * Finds the folder each chooser starts in by falling back step by step: a data sub-folder, then
 * the project folder, then the home folder. The text-file chooser first walks back from the
 * selected page through earlier pages and falls back to "Websites" only when none of them gives a
 * folder. The target chooser uses the site's stored target without checking that it exists.
 */
#include "workspace/project/chooserfolders.h"

#include "support/encoding/filesystemname.h"

std::string DataSubFolder(const COpenProject& xOpen, const std::string& xSub) {
    const std::string folder = xOpen.m_DataDir + "/" + xSub;
    if (IsFolder(folder)) return folder;
    if (IsFolder(xOpen.m_Project.m_AbsBaseDir)) return xOpen.m_Project.m_AbsBaseDir;
    return xOpen.m_HomeDir;
}

std::string WebsitesFolder(const COpenProject& xOpen) {
    return DataSubFolder(xOpen, "Websites");
}

std::string LayoutsFolder(const COpenProject& xOpen) {
    return DataSubFolder(xOpen, "Layouts");
}

std::string ConverterProjectsFolder(const COpenProject& xOpen) {
    return DataSubFolder(xOpen, "Loomwright/HTML_Converter");
}

std::string TextFileFolder(const COpenProject& xOpen) {
    const CProjectState& project = xOpen.m_Project;
    for (const CPageNode* node = xOpen.Selected(); node && node->WebPage();
         node = project.m_Pages.Previous(*node)) {
        const std::string& file = node->WebPage()->TextFile;
        if (file.empty()) continue;
        // A site never saved has no folder to take a relative name from.
        const std::string path = project.ToAbsolutePath(file);
        // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so the folder is
        // the empty string and IsFolder decides on it. With "a/b.txt" it keeps "a/", separator
        // included.
        const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
        if (IsFolder(folder)) return folder;
    }
    return WebsitesFolder(xOpen);
}

std::string TargetChooserFolder(const COpenProject& xOpen) {
    const CWebSite* site = xOpen.m_Project.m_Pages.GetWebSite();
    if (!site || site->TargetDirectory.empty()) return xOpen.m_DataDir;
    return xOpen.m_Project.ToAbsolutePath(site->TargetDirectory);
}
