#pragma once
/// The generation of the site from the open project: the whole-site run that writes one page
/// per page into the target folder and opens the first page, and the previews of a page and
/// of the layout, which write nothing to disk.

#include "engine/EventPump.h"
#include "engine/Stringweaver.h"
#include "site/files/foldercase.h"
#include "site/generation/editortexts.h"
#include "site/generation/generationview.h"
#include "site/generation/outputfolders.h"
#include "site/generation/outputplan.h"
#include "site/generation/pageconversion.h"
#include "site/model/projectstate.h"
#include "site/pages/menuhtml.h"
#include "site/pages/parsedlayout.h"
#include "site/program/userdialogs.h"
#include "support/files/keptcopies.h"

#include <optional>
#include <string>
#include <vector>

/// The parts of the main window a run works with.
struct CGenerationHost {
    CUserDialogsAbs& Dialogs; ///< messages and questions
    CEditorTextsAbs& Editors; ///< the editors' texts and the previews' targets
    CGenerationViewAbs& View; ///< the page tree, the property tabs and the shell
    CEventPumpAbs& Pump;      ///< pending events and Escape, between pages
};

/// What a whole-site run did with the site's pages; the three add up to the site's pages.
struct RRunCount {
    int Written = 0;      ///< written whole
    int Failed = 0;       ///< not written: refused, or their body or their file failed
    int NotAttempted = 0; ///< not reached, as the run stopped before them
};

/// Generates the open project's pages. One run at a time: while a run lets pending events
/// run (IsRunning), a second run or preview is refused, and the window refuses the commands
/// that would change the project under it.
class CSiteGenerator {
public:
    /// xFolderCase tells which folders ignore case, for the run's output plan.
    CSiteGenerator(CProjectState& xProject, const CGenerationHost& xHost, TStringWeaver& xWeaver,
                   CFolderCaseAbs& xFolderCase = ProbedFolderCase());

    /// The whole-site run. True after every page was written. A run that was refused, or that a
    /// path this system cannot reach (txtUnreachablePath) refuses, writes nothing. A page that is not
    /// written (its body failed, it would overwrite a source file or another page's output, a link
    /// on its output's way is not followed: LinkRefusedText) is reported, its output written
    /// plainly (PlainPath), and the run goes on; a file that cannot be written, an error or Escape
    /// ends it. The run's waits for files other programs hold, the layout's among them, share one
    /// bound, kLockLimit in all (CWaitBoundScope): once it is spent, each further such file is
    /// refused at once, as a held file is, and the other pages are written. A save of the editors
    /// before the run waits within a bound of its own.
    /// A run that left pages unwritten says how many were written, failed and not attempted
    /// (txtRunSummary), one stopped by Escape how many were written (txtRunStopped). Before that, one
    /// message names the copies that interrupted writes left of the pages it wrote (TellLeftCopies).
    /// The first page is opened after that when every page was attempted and it was written, by the
    /// path the kernel resolves (RealPath); when the desktop cannot open it, the run says where it
    /// is (txtFirstPageWritten).
    bool CreateWebSite();
    /// What the last run did with the pages.
    const RRunCount& LastRun() const { return m_Count; }
    /// The HTML of the page of xSelected into the page HTML editor or, for the viewer, kept
    /// for it; nothing for the root or no selection. A path it needs that this system cannot
    /// reach is reported (txtUnreachablePath), and nothing is made.
    void PreviewPage(const CPageNode* xSelected, bool xForViewer);
    /// The HTML of the layout around an empty body, with the first main page's texts; refused
    /// as PreviewPage.
    void PreviewLayout(bool xForViewer);

    /// True when the project may be generated; otherwise reports txtSiteIncomplete, or txtPageIncomplete with
    /// the first page in tree order that lacks a title or a text file selected.
    bool ValidateWebSite();
    /// The layout template: the layout editor's text when it holds the site's layout file,
    /// else the file's; false after reporting ReadErrorText of the file.
    bool GetLayoutText(std::string& xText);
    /// Lets pending events run; false when Escape was pressed.
    bool ContinueCreation();
    /// True while a run or preview is under way.
    bool IsRunning() const { return m_Running; }
    /// True while a whole-site run is under way, its save of the editors included: Escape then stops
    /// the run, where in a preview it gives up no more than a wait.
    bool IsCreating() const { return m_Creating; }

private:
    /// What every page of a run shares. The window refuses changes to the project while a run
    /// lets events run, so only the colours the run adds change, and the layout sees those.
    struct RRun {
        CPageLayout Layout;
        CSiteMenu Menu;
        std::string Fonts;      ///< the font styles
        COutputPlan Outputs;    ///< where each page may write
        COutputFolders Folders; ///< the folders written in, cleared, with the copies interrupted writes left
        CHeldFolders& Held;     ///< every folder the run reads from or writes to, walked once
    };
    /// Written; Skipped with its sub-pages; NotWritten alone; Failed, which ends the run.
    enum class EPageResult { Written, Skipped, NotWritten, Failed };
    /// How the pages of a run ended: every page attempted, stopped by Escape, a file that could
    /// not be written, an error (reported).
    enum class ERunEnd { Completed, Stopped, Failed, Error };

    /// The run up to its report; nothing when it was refused before its first page.
    std::optional<ERunEnd> RunWebSite();
    /// The run's pages, from the layout's text on; an error ends it, reported.
    ERunEnd GuardedRunPages(std::string xLayoutText);
    /// The main pages with their sub-pages, in tree order; how the run ended.
    ERunEnd WriteAllPages(RRun& xRun);
    /// Writes one page and counts it.
    EPageResult CountedPage(const CPageNode& xNode, RRun& xRun);
    /// Converts, checks and writes one page of a run.
    EPageResult WritePage(const CPageNode& xNode, RRun& xRun);
    /// Writes the page through the layout into its output file, which it replaces whole.
    EPageResult WritePageFile(const CPageNode& xNode, RRun& xRun, const std::string& xBody,
                              const std::string& xOutput);
    /// Tells how the run ended, then opens the first page after a complete run.
    void ReportRun(ERunEnd xEnd);
    /// The whole page into an in-memory text, for the previews.
    std::string PageHtml(const CPageNode& xNode, const std::string& xLayout, const std::string& xBody,
                         bool xForViewer);
    /// The stored paths a run reads or writes through: the target folder, the layout, and of each
    /// page its text file and converter project.
    std::vector<std::string> RunPaths() const;
    /// The stored paths a preview of xPage (none: the layout's) reads or writes through.
    std::vector<std::string> PreviewPaths(const CWebPage* xPage) const;
    /// True when every path in xPaths can be reached; else reports the first that cannot.
    bool CheckReachable(const std::vector<std::string>& xPaths);
    /// Selects xNode in the tree; a page becomes the current page.
    void Select(CPageNode* xNode);
    void ShowError(const std::string& xText);

    CProjectState& m_Project;
    CGenerationHost m_Host;
    CFolderCaseAbs& m_FolderCase;
    CPageConverter m_Converter;
    RRunCount m_Count;
    bool m_FirstWritten = false;         ///< the last run wrote the first main page
    std::vector<RKeptCopy> m_LeftCopies; ///< of the pages the last run wrote, told once it ends
    bool m_Running = false;
    bool m_Creating = false;
};
