#pragma once
/// The folders a run writes its pages in, where each page's file really lies (a link in its place
/// followed, COutputPlan::WrittenFile). A run killed while it wrote a page left its new file there,
/// and a write in place cut short left a copy of the page's old text: each folder is cleared of
/// the first once (RemoveLeftovers) and listed once for the second (CKeptCopies), not page by page,
/// held as the run's folders hold it (CHeldFolders).

#include "site/generation/outputplan.h"
#include "support/files/heldfolders.h"
#include "support/files/keptcopies.h"

#include <string>
#include <unordered_map>
#include <vector>

class COutputFolders {
public:
    /// Clears and lists each folder of xPlan (COutputPlan::WrittenFolders), taken from xFolders.
    COutputFolders(const COutputPlan& xPlan, CHeldFolders& xFolders);
    /// Adds to xFound the copies that interrupted writes left of the file xFile, one of the plan's
    /// (COutputPlan::WrittenFile), as LeftCopiesOf gives them.
    void CollectLeft(const std::string& xFile, std::vector<RKeptCopy>& xFound) const;

private:
    std::unordered_map<std::string, CKeptCopies> m_Copies; ///< the copies of each folder, by its name
};
