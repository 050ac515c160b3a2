#pragma once
/// Which page of a run may write which file, decided before anything is written. Outputs are told
/// apart by their paths alone (as CFileNames does: absolute, links followed, compared component by
/// component under the case rule of each folder), never by the identity of the files on the disk,
/// which another program, or another run of this one, may replace meanwhile; the sources, which no
/// run replaces, are found by their identity too (CStableFiles). A link on an output's way that a
/// save would not follow (another user's, in a shared folder), or a second name of the output's in
/// such a folder, keeps its page from being written.

#include "site/files/foldercase.h"
#include "site/model/projectstate.h"
#include "support/files/heldfolders.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// What becomes of a page's output.
enum class EOutputVerdict {
    Write,       ///< the page writes it
    IsSource,    ///< it is the project file, the layout or a page's text file (txtIsSourceFile)
    Taken,       ///< an earlier page in tree order writes it (txtSameOutputFile)
    LinkRefused, ///< a link on its way is not followed (txtLinkRefused)
    SecondName   ///< it has a second name in a shared folder (txtSecondNameNotWritten)
};

/// The outputs of the pages of one run.
class COutputPlan {
public:
    /// Decides for every page of xProject in tree order; each stored path must be reachable. The
    /// sub-pages of a main page whose output is a source file have no verdict: the run skips them.
    /// xFolderCase tells which folders ignore case; xFolders keeps the folders walked, held, for the
    /// run that reads and writes in them after.
    COutputPlan(const CProjectState& xProject, CFolderCaseAbs& xFolderCase, CHeldFolders& xFolders);
    /// The verdict on xNode's page.
    EOutputVerdict Verdict(const CPageNode& xNode) const { return m_Outputs.at(&xNode).Verdict; }
    /// The file that xNode's page, whose verdict is Write, writes: the file system's name of its
    /// output or, where a link stands in the output's place or in one of its folders, of the file the
    /// links lead to, as the write follows them. What an interrupted write of the page left lies
    /// beside that file.
    const std::string& WrittenFile(const CPageNode& xNode) const { return m_Outputs.at(&xNode).File; }
    /// The link that keeps xNode's page, whose verdict is LinkRefused, from being written: the file
    /// system's name.
    const std::string& RefusedLink(const CPageNode& xNode) const { return m_Outputs.at(&xNode).File; }
    /// The folders of the files written (WrittenFile, with a closing slash), each once, in tree order.
    const std::vector<std::string>& WrittenFolders() const { return m_Folders; }

private:
    struct ROutput {
        EOutputVerdict Verdict;
        std::string File; ///< for the verdict Write: the file written; for LinkRefused: the link
    };
    /// True for a sub-page whose main page is not written, as its output is a source file.
    bool SkippedWithItsMainPage(const CPageNode& xNode) const;
    /// Notes that xNode's page writes the file xFile, adding its folder to xFolders, met so far.
    void AddWritten(const CPageNode& xNode, std::string xFile, std::unordered_set<std::string>& xFolders);

    std::unordered_map<const CPageNode*, ROutput> m_Outputs;
    std::vector<std::string> m_Folders;
};

/// The absolute path xNode's page is written to.
std::string PageOutputPath(const CProjectState& xProject, const CPageNode& xNode);
