/*
 * Prepares each folder the plan writes in once, not page by page: leftovers of killed runs are
 * removed, then the copies that cut-short writes left are listed for pages to look up by folder.
 */
#include "site/generation/outputfolders.h"

#include "support/files/leftovers.h"
#include "support/files/pathwalk.h"

COutputFolders::COutputFolders(const COutputPlan& xPlan, CHeldFolders& xFolders) {
    for (const std::string& name : xPlan.WrittenFolders()) {
        const auto folder = xFolders.Folder(name);
        // A folder that could not be opened is skipped, so its pages find no copies.
        if (folder->Descriptor() < 0) continue;
        RemoveLeftovers(*folder);
        m_Copies.emplace(name, CKeptCopies(folder));
    }
}

void COutputFolders::CollectLeft(const std::string& xFile, std::vector<RKeptCopy>& xFound) const {
    const auto copies = m_Copies.find(FolderOf(xFile));
    if (copies != m_Copies.end()) copies->second.CollectLeft(LastComponent(xFile), xFound);
}
