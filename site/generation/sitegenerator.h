#pragma once
/// The generation of the site from the open project: the whole-site run that writes one page
/// per page into the target folder and opens the first page, and the previews of a page and
/// of the layout, which write nothing to disk.

#include "engine/EventPump.h"
#include "engine/Stringweaver.h"
#include "site/generation/editortexts.h"
#include "site/generation/generationview.h"
#include "site/generation/pageconversion.h"
#include "site/model/projectstate.h"
#include "site/pages/menuhtml.h"
#include "site/pages/parsedlayout.h"
#include "site/program/userdialogs.h"

#include <set>
#include <string>

/// The parts of the main window a run works with.
struct CGenerationHost {
    CUserDialogsAbs& Dialogs; ///< messages and questions
    CEditorTextsAbs& Editors; ///< the editors' texts and the previews' targets
    CGenerationViewAbs& View; ///< the page tree, the property tabs and the shell
    CEventPumpAbs& Pump;      ///< pending events and Escape, between pages
};

/// Generates the open project's pages. One run at a time: while a run lets pending events
/// run (IsRunning), a second run or preview is refused, and the window refuses the commands
/// that would change the project under it.
class CSiteGenerator {
public:
    CSiteGenerator(CProjectState& xProject, const CGenerationHost& xHost, TStringWeaver& xWeaver);

    /// The whole-site run. True after every page was written and the first page opened;
    /// false when it was refused, stopped by Escape, ended by a failure it reported, or when
    /// a page was not written (its body failed, it would have overwritten a source file or a
    /// page written before it); such pages are reported and counted, and the run goes on.
    bool CreateWebSite();
    /// The number of pages the last run did not write.
    int PagesNotWritten() const { return m_PagesNotWritten; }
    /// The HTML of the page of xSelected into the page HTML editor or, for the viewer, kept
    /// for it; nothing for the root or no selection.
    void PreviewPage(const CPageNode* xSelected, bool xForViewer);
    /// The HTML of the layout around an empty body, with the first main page's texts.
    void PreviewLayout(bool xForViewer);

    /// True when the project may be generated; otherwise reports text 123, or text 124 with
    /// the first page in tree order that lacks a title or a text file selected.
    bool ValidateWebSite();
    /// The layout template: the layout editor's text when it holds the site's layout file,
    /// else the file's; false after reporting text 120.
    bool GetLayoutText(std::string& xText);
    /// Lets pending events run; false when Escape was pressed.
    bool ContinueCreation();
    /// True while a run or preview is under way.
    bool IsRunning() const { return m_Running; }

private:
    /// What every page of a run shares. The window refuses changes to the project while a run
    /// lets events run, so only the colours the run adds change, and the layout sees those.
    struct RRun {
        CPageLayout Layout;
        CSiteMenu Menu;
        std::string Fonts; ///< the font styles
    };
    /// Written; Skipped with its sub-pages; NotWritten alone; Failed, which ends the run.
    enum class EPageResult { Written, Skipped, NotWritten, Failed };

    /// Converts, checks and writes one page of a run.
    EPageResult WritePage(const CPageNode& xNode, RRun& xRun);
    /// Writes the page through the layout into its output file, which it replaces whole.
    EPageResult WritePageFile(const CPageNode& xNode, RRun& xRun, const std::string& xBody,
                              const std::string& xOutput);
    /// Counts a page that was not written.
    EPageResult PageNotWritten(EPageResult xResult);
    /// The main pages with their sub-pages, in tree order; false when the run must end.
    /// xFirstWritten tells whether the first main page was written.
    bool WriteAllPages(RRun& xRun, bool& xFirstWritten);
    /// The whole page into an in-memory text, for the previews.
    std::string PageHtml(const CPageNode& xNode, const std::string& xLayout, const std::string& xBody,
                         bool xForViewer);
    /// The absolute path xNode's page is written to.
    std::string OutputPath(const CPageNode& xNode) const;
    /// Notes the files of the project that no page may overwrite.
    void RememberSourceFiles();
    /// Selects xNode in the tree; a page becomes the current page.
    void Select(CPageNode* xNode);
    void ShowError(const std::string& xText);

    CProjectState& m_Project;
    CGenerationHost m_Host;
    CPageConverter m_Converter;
    /// FileIdentity of the project, texts and layout of a run, which no page may overwrite
    std::set<std::string> m_SourceFiles;
    std::set<std::string> m_WrittenFiles; ///< FileIdentity of the pages a run wrote
    int m_PagesNotWritten = 0;
    bool m_Running = false;
};
