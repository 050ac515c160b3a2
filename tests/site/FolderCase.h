#pragma once
// Folders whose case rule a test sets, so that a case-sensitive temporary folder stands for a USB
// stick or a share that ignores case.

#include "site/files/foldercase.h"

#include <string>
#include <vector>

/// Every folder ignores case while m_Ignores; each question is recorded.
class FakeFolderCase : public CFolderCaseAbs {
public:
    bool IgnoresCase(const boost::filesystem::path& xFolder) override {
        m_Asked.push_back(xFolder.string());
        return m_Ignores;
    }

    bool m_Ignores = false;
    std::vector<std::string> m_Asked; ///< the folders asked about, in order
};
