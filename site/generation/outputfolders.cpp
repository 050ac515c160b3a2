#include "site/generation/outputfolders.h"

#include "support/utlfilesteps.h"
#include "support/utlleftovers.h"

COutputFolders::COutputFolders(const COutputPlan& xPlan) {
    for (const std::string& folder : xPlan.WrittenFolders()) {
        RemoveLeftovers(folder);
        m_Copies.emplace(folder, CKeptCopies(folder));
        m_Trust.emplace(folder, &FolderTrust(folder));
    }
}

void COutputFolders::CollectLeft(const std::string& xFile, std::vector<RKeptCopy>& xFound) const {
    m_Copies.at(FolderOf(xFile)).CollectLeft(xFile, xFound);
}

CFileSystemTrust& COutputFolders::TrustOf(const std::string& xFile) const {
    return *m_Trust.at(FolderOf(xFile));
}
