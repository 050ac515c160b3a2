#include "site/generation/sitegenerator.h"

#include "runtime/CLW_Message.h"
#include "site/generation/crlffile.h"
#include "site/generation/fileidentity.h"
#include "site/pages/pagehead.h"
#include "site/pages/pagewriter.h"
#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/utlfile.h"

#include <exception>
#include <sstream>

namespace {

// Marks a run as under way for its lifetime.
class CRunningGuard {
public:
    explicit CRunningGuard(bool& xRunning) : m_Running(xRunning) { m_Running = true; }
    ~CRunningGuard() { m_Running = false; }
    CRunningGuard(const CRunningGuard&) = delete;
    CRunningGuard& operator=(const CRunningGuard&) = delete;

private:
    bool& m_Running;
};

bool PageIsComplete(const CPageNode* xNode) {
    return !xNode->WebPage()->Title.empty() && !xNode->WebPage()->TextFile.empty();
}

} // namespace

CSiteGenerator::CSiteGenerator(CProjectState& xProject, const CGenerationHost& xHost, TStringWeaver& xWeaver)
    : m_Project(xProject), m_Host(xHost), m_Converter(xProject, xHost.Dialogs, xHost.Editors, xWeaver) {}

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
    if (FileToString(xText, path)) return true;
    ShowError(ProgramText(txtCouldNotOpenFile) + path);
    return false;
}

bool CSiteGenerator::ContinueCreation() {
    m_Host.Pump.ProcessPendingEvents();
    return !m_Host.Pump.EscapePressed();
}

bool CSiteGenerator::CreateWebSite() {
    if (m_Running) return false;
    const CRunningGuard running(m_Running);
    m_PagesNotWritten = 0;
    if (!ValidateWebSite() || !m_Host.Editors.QuerySaveLayout() || !m_Host.Editors.QuerySaveText())
        return false;
    m_Host.View.ShowProperties();
    m_Host.Editors.ClearEditors();
    CPageTree& tree = m_Project.m_Pages;
    CPageNode* remembered = tree.GetCurrentPageNode();
    std::string layoutText;
    if (!GetLayoutText(layoutText)) return false;
    RRun run{CPageLayout(std::move(layoutText)), CSiteMenu(tree, m_Project.m_Tables.m_Menu),
             GetFontsCss(m_Project.m_Tables.m_Fonts)};
    Select(tree.Root());
    try {
        bool firstWritten = false;
        if (!WriteAllPages(run, firstWritten)) return false;
        // A first page that was not written would show a stale file or none.
        if (firstWritten) m_Host.View.OpenDocument(OutputPath(*tree.Root()->Child(0)));
        Select(tree.Root());
        tree.SetCurrentPageNode(remembered);
        return m_PagesNotWritten == 0;
    } catch (const loom::CLW_Message& e) {
        ShowError(e.GetText());
    } catch (const std::exception& e) {
        ShowError(ProgramText(txtWebSiteFailed) + e.what());
    }
    tree.SetCurrentPageNode(remembered);
    return false;
}

void CSiteGenerator::RememberSourceFiles() {
    m_SourceFiles.clear();
    m_WrittenFiles.clear();
    if (!m_Project.m_ProjectFile.empty()) m_SourceFiles.insert(FileIdentity(m_Project.m_ProjectFile));
    m_SourceFiles.insert(FileIdentity(m_Project.ToAbsolutePath(m_Project.m_Pages.GetWebSite()->LayoutFile)));
    for (const CPageNode* node : m_Project.m_Pages.TreeOrder())
        if (node->WebPage())
            m_SourceFiles.insert(FileIdentity(m_Project.ToAbsolutePath(node->WebPage()->TextFile)));
}

bool CSiteGenerator::WriteAllPages(RRun& xRun, bool& xFirstWritten) {
    RememberSourceFiles();
    const CPageNode& root = *m_Project.m_Pages.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        CPageNode* main = root.Child(i);
        Select(main);
        if (!ContinueCreation()) return false;
        const EPageResult result = WritePage(*main, xRun);
        if (result == EPageResult::Failed) return false;
        if (result == EPageResult::Skipped) {
            m_PagesNotWritten += static_cast<int>(main->ChildCount());
            continue;
        }
        if (i == 0) xFirstWritten = result == EPageResult::Written;
        if (main->ChildCount() > 0 && !ContinueCreation()) return false;
        for (std::size_t k = 0; k < main->ChildCount(); ++k) {
            Select(main->Child(k));
            if (WritePage(*main->Child(k), xRun) == EPageResult::Failed) return false;
        }
    }
    return true;
}

CSiteGenerator::EPageResult CSiteGenerator::WritePage(const CPageNode& xNode, RRun& xRun) {
    std::ostringstream body;
    // A body that could not be made (reported already) must not replace a complete page.
    if (!m_Converter.ConvertBody(*xNode.WebPage(), body, false))
        return PageNotWritten(EPageResult::NotWritten);
    const std::string output = OutputPath(xNode);
    const std::string identity = FileIdentity(output);
    if (m_SourceFiles.contains(identity)) {
        m_Host.Dialogs.ShowMessage(output + ProgramText(txtIsSourceFile), kProductName);
        return PageNotWritten(EPageResult::Skipped);
    }
    if (m_WrittenFiles.contains(identity)) {
        m_Host.Dialogs.ShowMessage(output + ProgramText(txtSameOutputFile), kProductName);
        return PageNotWritten(EPageResult::NotWritten);
    }
    return WritePageFile(xNode, xRun, std::move(body).str(), output);
}

CSiteGenerator::EPageResult CSiteGenerator::WritePageFile(const CPageNode& xNode, RRun& xRun,
                                                          const std::string& xBody,
                                                          const std::string& xOutput) {
    CCrLfOfstream file(xOutput);
    if (file.good())
        WriteLayoutPage(m_Project, m_Host.Dialogs, xNode, xRun.Layout, xRun.Menu, false, file, xBody,
                        xRun.Fonts);
    if (!file.Close()) {
        ShowError(FileErrorText(file.File(), xOutput));
        return PageNotWritten(EPageResult::Failed);
    }
    m_WrittenFiles.insert(FileIdentity(xOutput));
    return EPageResult::Written;
}

void CSiteGenerator::PreviewPage(const CPageNode* xSelected, bool xForViewer) {
    if (m_Running || !xSelected || !xSelected->WebPage()) return;
    const CRunningGuard running(m_Running);
    try {
        std::string layout;
        if (!GetLayoutText(layout)) return;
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
        if (!GetLayoutText(layout)) return;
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

std::string CSiteGenerator::OutputPath(const CPageNode& xNode) const {
    const CWebSite& site = *m_Project.m_Pages.GetWebSite();
    return m_Project.ToAbsolutePath(OutputFileName(xNode.WebPage()->TextFile, site.TargetDirectory));
}

CSiteGenerator::EPageResult CSiteGenerator::PageNotWritten(EPageResult xResult) {
    ++m_PagesNotWritten;
    return xResult;
}

void CSiteGenerator::Select(CPageNode* xNode) {
    if (xNode->WebPage()) m_Project.m_Pages.SetCurrentPageNode(xNode);
    m_Host.View.SelectNode(xNode);
}

void CSiteGenerator::ShowError(const std::string& xText) {
    m_Host.Dialogs.ShowMessage(xText, ProgramText(txtError));
}
