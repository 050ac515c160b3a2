/*
 * Gives each file a key that two spellings of one file share, and gathers the keys of every file a
 * project is read from, which nothing written for it may overwrite.
 */
#include "site/generation/fileidentity.h"

#include "support/utlfilename.h"

#include <boost/filesystem/operations.hpp>

#include <sys/stat.h>

std::string FileIdentity(const std::string& xPath) {
    const std::string name = FileSystemName(xPath);
    struct stat status {};
    // An existing file is keyed by its device and file number, such as "2049:1318", so another
    // name for it gets the same key.
    if (::stat(name.c_str(), &status) == 0)
        return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    // A missing file has no number: its absolute path, with the part that exists resolved, is the
    // key instead, and the error is not reported.
    boost::system::error_code error;
    return boost::filesystem::weakly_canonical(boost::filesystem::absolute(name), error).string();
}

std::set<std::string> SourceFileIdentities(const CProjectState& xProject) {
    std::set<std::string> sources;
    if (!xProject.m_ProjectFile.empty()) sources.insert(FileIdentity(xProject.m_ProjectFile));
    if (const CWebSite* site = xProject.m_Pages.GetWebSite())
        sources.insert(FileIdentity(xProject.ToAbsolutePath(site->LayoutFile)));
    for (const CPageNode* node : xProject.m_Pages.TreeOrder())
        if (node->WebPage()) sources.insert(FileIdentity(xProject.ToAbsolutePath(node->WebPage()->TextFile)));
    return sources;
}
