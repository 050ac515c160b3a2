/*
 * Writes a generated website project to disk for timing the site generation: a layout template,
 * one text file per page, and the project file that WriteProject writes. WriteLargeSiteProject
 * builds a CProjectState in memory, gives its tables folder and colour variables and a replacement
 * that the layout and the texts use, and adds the pages in groups of ten under the root. The
 * layout and every text go on disk before the project file, which names them by paths relative to
 * xFolder.
 */
#include "LargeSiteProject.h"

#include "Text2HtmlSampleText.h"
#include "site/projectfile/projectwriter.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace quill::bench {

namespace {

// The layout uses the folder variables {css} and {img}, and a colour variable in both forms the
// tables allow, as a placeholder comment and in braces, so every page exercises each substitution
// that FillTables sets up.
const char* const kLayout =
    "<html><head><title><!-- ### SITE TITLE ### --> - <!-- ### PAGE TITLE ### --></title>\n"
    "<!-- ### DESCRIPTION ### -->\n<!-- ### KEYWORDS ### -->\n<!-- ### HEADER ### -->\n"
    "<link rel=\"stylesheet\" href=\"{css}site.css\">\n"
    "<style>\nbody { background-color:<!-- ### bg_color ### -->; color:{text_color}; }\n"
    "<!-- ### FONTS ### -->\n</style></head>\n"
    "<body><img src=\"{img}logo.gif\">\n<table><tr><td><!-- ### LEFT MENU ### --></td>\n"
    "<td><!-- ### CONTENT ### --></td></tr></table></body></html>\n";

// The parent folders are made first so that a path such as texts/page3.txt can be written into a
// fresh folder; binary mode writes the bytes with no line-end translation.
void WriteFile(const std::filesystem::path& xPath, const std::string& xText) {
    std::filesystem::create_directories(xPath.parent_path());
    std::ofstream(xPath, std::ios::binary) << xText;
}

void FillTables(CSiteTables& xTables) {
    xTables.m_Folders.AddFolder("img", "img", "images");
    xTables.m_Folders.AddFolder("css", "css", "styles");
    xTables.m_Colors.AddColor("background", "bg_color", "#FFF8E7");
    xTables.m_Colors.AddColor("text", "text_color", "black");
    // kSampleReplacement is the word that SampleText puts into some lines, so this replacement
    // fires inside the page texts.
    xTables.m_Replacements.AddReplacement(kSampleReplacement, "<a href=\"{img}q.gif\">Q</a>");
    xTables.m_Menu.m_Layout = EMenuLayout::ListItems;
}

} // namespace

std::string WriteLargeSiteProject(const std::string& xFolder, int xPages, std::size_t xBytesPerPage) {
    const std::filesystem::path folder(xFolder);
    auto project = std::make_unique<CProjectState>();
    // Both base directories are the project folder, so relative names such as layout.tpl and
    // texts/page7.txt resolve inside it.
    project->m_AbsBaseDir = project->m_RelBaseDir = xFolder;
    project->m_ProjectFile = (folder / "large.wst").string();
    auto site = std::make_unique<CWebSite>("Large site");
    site->LayoutFile = "layout.tpl";
    site->TargetDirectory = "site";
    site->Description = "A generated site";
    CPageNode& root = project->m_Pages.SetSite(std::move(site));
    FillTables(project->m_Tables);
    WriteFile(folder / "layout.tpl", kLayout);
    std::filesystem::create_directories(folder / "site");
    CPageNode* main = nullptr;
    for (int i = 0; i < xPages; ++i) {
        const std::string name = "page" + std::to_string(i);
        auto page = std::make_unique<CWebPage>("Page " + std::to_string(i));
        page->TextFile = "texts/" + name + ".txt";
        page->ShowInMenu = page->ShowMenu = true;
        // The size asked for grows by 37 bytes per step of i % 13: page 0 asks for xBytesPerPage,
        // page 12 for xBytesPerPage + 444, and page 13 starts over at xBytesPerPage.
        WriteFile(folder / page->TextFile, SampleText(xBytesPerPage + static_cast<std::size_t>(i % 13) * 37));
        // Pages 0, 10, 20 and so on become main pages under the root, and the nine after each go
        // under it; main is first set at i = 0, before any sub-page needs it.
        if (i % 10 == 0)
            main = project->m_Pages.AddPage(root, std::move(page));
        else
            project->m_Pages.AddPage(*main, std::move(page));
    }
    std::ofstream out(project->m_ProjectFile, std::ios::binary);
    WriteProject(*project, out);
    return project->m_ProjectFile;
}

} // namespace quill::bench
