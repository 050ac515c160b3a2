#include "site/generation/sitegenerator.h"

#include "runtime/CLW_Message.h"
#include "site/files/samefile.h"
#include "site/generation/crlffile.h"
#include "site/model/reachablepaths.h"
#include "site/pages/pagehead.h"
#include "site/pages/pagewriter.h"
#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/encoding/filesystemname.h"
#include "support/files/lockwait.h"
#include "support/files/read.h"
#include "support/paths/components.h"
#include "support/res/stringfactory.h"

#include <exception>
#include <optional>
#include <sstream>

namespace {

// Marks a run or a preview as under way for its lifetime.
class CRunningGuard {
public:
    explicit CRunningGuard(bool& xRunning) : m_Running(xRunning) { m_Running = true; }
    ~CRunningGuard() { m_Running = false; }
    CRunningGuard(const CRunningGuard&) = delete;
    CRunningGuard& operator=(const CRunningGuard&) = delete;

private:
    bool& m_Running;
};

// The stored paths through which the run or a preview reads xPage: its text file and, for the
// engine's conversion, its converter project.
void AddPagePaths(const CWebPage& xPage, std::vector<std::string>& xPaths) {
    xPaths.push_back(xPage.TextFile);
    if (xPage.OWN) xPaths.push_back(xPage.LoomProject);
}

int PageCount(const CPageTree& xTree) {
    return static_cast<int>(xTree.TreeOrder().size()) - 1;
}

bool PageIsComplete(const CPageNode* xNode) {
    return !xNode->WebPage()->Title.empty() && !xNode->WebPage()->TextFile.empty();
}

} // namespace

CSiteGenerator::CSiteGenerator(CProjectState& xProject, const CGenerationHost& xHost, TStringWeaver& xWeaver,
                               CFolderCaseAbs& xFolderCase)
    : m_Project(xProject), m_Host(xHost), m_FolderCase(xFolderCase),
      m_Converter(xProject, xHost.Dialogs, xHost.Editors, xWeaver) {}

bool CSiteGenerator::ValidateWebSite() {
    const CWebSite* site = m_Project.m_Pages.GetWebSite();
    if (!site) return false;
    if (site->Title.empty() || site->LayoutFile.empty() || site->TargetDirectory.empty()) {
        m_Host.Dialogs.ShowMessage(ProgramText(txtSiteIncomplete), kProductName);
        return false;
    }
    for (const CPageNode* node : m_Project.m_Pages.TreeOrder()) {
        if (node->WebPage() && !PageIsComplete(node)) {
            // The message names no page: the page is shown with its properties instead.
            m_Host.View.ShowProperties();
            m_Host.View.SelectNode(node);
            m_Host.Dialogs.ShowMessage(ProgramText(txtPageIncomplete), kProductName);
            return false;
        }
    }
    return true;
}

bool CSiteGenerator::GetLayoutText(std::string& xText) {
    const std::string& layoutFile = m_Project.m_Pages.GetWebSite()->LayoutFile;
    if (!layoutFile.empty() && m_Host.Editors.LayoutEditorFile() == layoutFile) {
        xText = m_Host.Editors.LayoutEditorText();
        return true;
    }
    const std::string path = m_Project.ToAbsolutePath(layoutFile);
    const RFileRead read = FileToString(xText, path, EReadLock::Shared);
    if (!read) ShowError(ReadErrorText(path, read));
    return static_cast<bool>(read);
}

bool CSiteGenerator::ContinueCreation() {
    m_Host.Pump.ProcessPendingEvents();
    return !m_Host.Pump.EscapePressed();
}

bool CSiteGenerator::CreateWebSite() {
    if (m_Running) return false;
    std::optional<ERunEnd> end;
    {
        const CRunningGuard running(m_Running), creating(m_Creating);
        end = RunWebSite();
    }
    // Told when the run is over, and the window no longer refuses what it refuses during a run.
    if (end) ReportRun(*end);
    return end == ERunEnd::Completed && m_Count.Failed == 0;
}

std::optional<CSiteGenerator::ERunEnd> CSiteGenerator::RunWebSite() {
    m_Count = {0, 0, PageCount(m_Project.m_Pages)};
    m_FirstWritten = false;
    m_LeftCopies.clear();
    if (!ValidateWebSite() || !CheckReachable(RunPaths()) || !m_Host.Editors.QuerySaveEditors())
        return std::nullopt;
    m_Host.View.ShowProperties();
    m_Host.Editors.ClearEditors();
    // A save of the editors above has a bound of its own; the run's files, the layout's first, share one.
    const CWaitBoundScope waits;
    CPageTree& tree = m_Project.m_Pages;
    CPageNode* remembered = tree.GetCurrentPageNode();
    std::string layoutText;
    if (!GetLayoutText(layoutText)) return std::nullopt;
    const ERunEnd end = GuardedRunPages(std::move(layoutText));
    // After Escape or a file that could not be written, the page reached stays the current one.
    if (end == ERunEnd::Completed) Select(tree.Root());
    if (end == ERunEnd::Completed || end == ERunEnd::Error) tree.SetCurrentPageNode(remembered);
    return end;
}

CSiteGenerator::ERunEnd CSiteGenerator::GuardedRunPages(std::string xLayoutText) {
    try {
        // Each folder the run reads from or writes to is walked once, and held until it ends.
        CHeldFolders held;
        COutputPlan outputs(m_Project, m_FolderCase, held);
        COutputFolders folders(outputs, held);
        RRun run{CPageLayout(std::move(xLayoutText)),
                 CSiteMenu(m_Project.m_Pages, m_Project.m_Tables.m_Menu),
                 GetFontsCss(m_Project.m_Tables.m_Fonts),
                 std::move(outputs),
                 std::move(folders),
                 held};
        const CPageConverter::CReadScope reads(m_Converter, held);
        Select(m_Project.m_Pages.Root());
        // An Escape pressed before the run (closing a dialog, cancelling a drag) does not stop it.
        m_Host.Pump.EscapePressed();
        return WriteAllPages(run);
    } catch (const loom::CLW_Message& e) {
        ShowError(e.GetText());
    } catch (const std::exception& e) {
        ShowError(ProgramText(txtWebSiteFailed) + e.what());
    }
    return ERunEnd::Error;
}

CSiteGenerator::ERunEnd CSiteGenerator::WriteAllPages(RRun& xRun) {
    const CPageNode& root = *m_Project.m_Pages.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        CPageNode* main = root.Child(i);
        Select(main);
        if (!ContinueCreation()) return ERunEnd::Stopped;
        const EPageResult result = CountedPage(*main, xRun);
        if (result == EPageResult::Failed) return ERunEnd::Failed;
        if (i == 0) m_FirstWritten = result == EPageResult::Written;
        if (result == EPageResult::Skipped) continue;
        if (main->ChildCount() > 0 && !ContinueCreation()) return ERunEnd::Stopped;
        for (std::size_t k = 0; k < main->ChildCount(); ++k) {
            Select(main->Child(k));
            if (CountedPage(*main->Child(k), xRun) == EPageResult::Failed) return ERunEnd::Failed;
        }
    }
    return ERunEnd::Completed;
}

CSiteGenerator::EPageResult CSiteGenerator::CountedPage(const CPageNode& xNode, RRun& xRun) {
    // Counted as failed until it is written, so that a page cut off by an error counts so.
    --m_Count.NotAttempted;
    ++m_Count.Failed;
    const EPageResult result = WritePage(xNode, xRun);
    if (result == EPageResult::Written) {
        --m_Count.Failed;
        ++m_Count.Written;
    }
    if (result == EPageResult::Skipped) {
        const int subPages = static_cast<int>(xNode.ChildCount());
        m_Count.NotAttempted -= subPages;
        m_Count.Failed += subPages;
    }
    return result;
}

CSiteGenerator::EPageResult CSiteGenerator::WritePage(const CPageNode& xNode, RRun& xRun) {
    const std::string output = PageOutputPath(m_Project, xNode);
    switch (xRun.Outputs.Verdict(xNode)) {
    case EOutputVerdict::IsSource:
        m_Host.Dialogs.ShowMessage(PlainPath(output) + ProgramText(txtIsSourceFile), kProductName);
        return EPageResult::Skipped;
    case EOutputVerdict::Taken:
        m_Host.Dialogs.ShowMessage(PlainPath(output) + ProgramText(txtSameOutputFile), kProductName);
        return EPageResult::NotWritten;
    case EOutputVerdict::LinkRefused:
        ShowError(LinkRefusedText(output, PathOfName(xRun.Outputs.RefusedLink(xNode))));
        return EPageResult::NotWritten;
    case EOutputVerdict::SecondName:
        ShowError(SecondNameText(output));
        return EPageResult::NotWritten;
    case EOutputVerdict::Write:
        break;
    }
    std::ostringstream body;
    // A body that could not be made (reported already) must not replace a complete page.
    if (!m_Converter.ConvertBody(*xNode.WebPage(), body, false)) return EPageResult::NotWritten;
    return WritePageFile(xNode, xRun, std::move(body).str(), output);
}

CSiteGenerator::EPageResult CSiteGenerator::WritePageFile(const CPageNode& xNode, RRun& xRun,
                                                          const std::string& xBody,
                                                          const std::string& xOutput) {
    const std::string& written = xRun.Outputs.WrittenFile(xNode);
    xRun.Folders.CollectLeft(written, m_LeftCopies);
    CCrLfOfstream file(xOutput, &xRun.Held);
    if (file.good())
        WriteLayoutPage(m_Project, m_Host.Dialogs, xNode, xRun.Layout, xRun.Menu, false, file, xBody,
                        xRun.Fonts);
    if (file.Close()) return EPageResult::Written;
    ShowError(FileErrorText(file.File(), xOutput));
    return EPageResult::Failed;
}

void CSiteGenerator::ReportRun(ERunEnd xEnd) {
    TellLeftCopies(m_Host.Dialogs, m_LeftCopies);
    if (xEnd == ERunEnd::Stopped) {
        m_Host.Dialogs.ShowMessage(
            GetStringWithParams(ProgramText(txtRunStopped), {std::to_string(m_Count.Written)}), kProductName);
        return;
    }
    if (m_Count.Failed != 0 || m_Count.NotAttempted != 0)
        m_Host.Dialogs.ShowMessage(
            GetStringWithParams(ProgramText(txtRunSummary),
                                {std::to_string(m_Count.Written), std::to_string(m_Count.Failed),
                                 std::to_string(m_Count.NotAttempted)}),
            kProductName);
    // A first page that was not written would show a stale file or none. One that was is shown, or
    // named where the desktop cannot show it, after a partial run too: the summary came first.
    if (xEnd != ERunEnd::Completed || !m_FirstWritten) return;
    // The desktop gets the file the kernel wrote, which a link before a ".." places elsewhere than
    // the plain path does; the user reads the plain one.
    const std::string first = PageOutputPath(m_Project, *m_Project.m_Pages.Root()->Child(0));
    if (!m_Host.View.OpenDocument(RealPath(first)))
        m_Host.Dialogs.ShowMessage(ProgramText(txtFirstPageWritten) + PlainPath(first), kProductName);
}

void CSiteGenerator::PreviewPage(const CPageNode* xSelected, bool xForViewer) {
    if (m_Running || !xSelected || !xSelected->WebPage()) return;
    const CRunningGuard running(m_Running);
    try {
        std::string layout;
        if (!CheckReachable(PreviewPaths(xSelected->WebPage())) || !GetLayoutText(layout)) return;
        std::ostringstream body;
        m_Converter.ConvertBody(*xSelected->WebPage(), body, xForViewer);
        m_Host.Editors.SetPageHtml(PageHtml(*xSelected, layout, std::move(body).str(), xForViewer),
                                   xForViewer);
    } catch (const loom::CLW_Message& e) {
        ShowError(e.GetText());
    } catch (const std::exception& e) {
        ShowError(ProgramText(txtPreviewFailed) + e.what());
    }
}

void CSiteGenerator::PreviewLayout(bool xForViewer) {
    const CPageNode* root = m_Project.m_Pages.Root();
    if (m_Running || !root || root->ChildCount() == 0) return;
    const CRunningGuard running(m_Running);
    try {
        std::string layout;
        if (!CheckReachable(PreviewPaths(nullptr)) || !GetLayoutText(layout)) return;
        m_Host.Editors.SetLayoutHtml(PageHtml(*root->Child(0), layout, "", xForViewer), xForViewer);
    } catch (const loom::CLW_Message& e) {
        ShowError(e.GetText());
    } catch (const std::exception& e) {
        ShowError(ProgramText(txtPreviewFailed) + e.what());
    }
}

std::string CSiteGenerator::PageHtml(const CPageNode& xNode, const std::string& xLayout,
                                     const std::string& xBody, bool xForViewer) {
    std::ostringstream html;
    WriteLayoutPage(m_Project, m_Host.Dialogs, xNode, xLayout, xForViewer, html, xBody,
                    GetFontsCss(m_Project.m_Tables.m_Fonts));
    return std::move(html).str();
}

std::vector<std::string> CSiteGenerator::RunPaths() const {
    std::vector<std::string> paths = PreviewPaths(nullptr);
    for (const CPageNode* node : m_Project.m_Pages.TreeOrder())
        if (const CWebPage* page = node->WebPage()) AddPagePaths(*page, paths);
    return paths;
}

std::vector<std::string> CSiteGenerator::PreviewPaths(const CWebPage* xPage) const {
    const CWebSite& site = *m_Project.m_Pages.GetWebSite();
    std::vector<std::string> paths{site.TargetDirectory, site.LayoutFile};
    if (xPage) AddPagePaths(*xPage, paths);
    return paths;
}

bool CSiteGenerator::CheckReachable(const std::vector<std::string>& xPaths) {
    for (const std::string& path : xPaths) {
        // An empty path names nothing to reach; the checks of what it lacks are elsewhere.
        if (path.empty() || IsReachable(m_Project, path)) continue;
        ShowError(ProgramText(txtUnreachablePath) + path);
        return false;
    }
    return true;
}

void CSiteGenerator::Select(CPageNode* xNode) {
    if (xNode->WebPage()) m_Project.m_Pages.SetCurrentPageNode(xNode);
    m_Host.View.SelectNode(xNode);
}

void CSiteGenerator::ShowError(const std::string& xText) {
    m_Host.Dialogs.ShowMessage(xText, ProgramText(txtError));
}
