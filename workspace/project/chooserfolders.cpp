#include "workspace/project/chooserfolders.h"

std::string WebsitesFolder(const COpenProject& xOpen) {
    return xOpen.m_DataDir + "/Websites";
}

std::string LayoutsFolder(const COpenProject& xOpen) {
    return xOpen.m_DataDir + "/Layouts";
}

std::string ConverterProjectsFolder(const COpenProject& xOpen) {
    return xOpen.m_DataDir + "/Loomwright/HTML_Converter";
}

std::string TextFileFolder(const COpenProject& xOpen) {
    const CProjectState& project = xOpen.m_Project;
    for (const CPageNode* node = xOpen.Selected(); node && node->WebPage();
         node = project.m_Pages.Previous(*node)) {
        const std::string& file = node->WebPage()->TextFile;
        if (file.empty()) continue;
        const std::string path = project.ToAbsolutePath(file);
        return path.substr(0, path.find_last_of("/\\") + 1);
    }
    return WebsitesFolder(xOpen);
}

std::string TargetChooserFolder(const COpenProject& xOpen) {
    const CWebSite* site = xOpen.m_Project.m_Pages.GetWebSite();
    if (!site || site->TargetDirectory.empty()) return xOpen.m_DataDir;
    return xOpen.m_Project.ToAbsolutePath(site->TargetDirectory);
}
