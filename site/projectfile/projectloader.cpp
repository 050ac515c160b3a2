#include "site/projectfile/projectloader.h"

#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "site/projectfile/projectfilenames.h"
#include "site/projectfile/recordkeys.h"
#include "site/projectfile/tablesections.h"
#include "site/projectfile/websiteparser.h"

#include "runtime/CLW_Message.h"
#include "support/encoding/filesystemname.h"
#include "support/files/read.h"
#include "support/files/stamp.h"
#include "support/paths/drives.h"
#include "support/text/text.h"

#include <boost/filesystem/operations.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace {

using Node = loom::CLW_Node<char>;

std::unique_ptr<CWebSite> ReadSite(const Node& xRoot) {
    auto site = std::make_unique<CWebSite>(xRoot.GetAttribute("WEBSITE_TITLE"));
    site->LayoutFile = xRoot.GetAttribute("LAYOUT_FILE");
    site->TargetDirectory = xRoot.GetAttribute("TARGET_DIRECTORY");
    site->Description = xRoot.GetAttribute("DESCRIPTION");
    site->Keywords = xRoot.GetAttribute("KEYWORDS");
    site->Modified = true;
    return site;
}

std::unique_ptr<CWebPage> ReadPage(const Node& xNode) {
    auto page = std::make_unique<CWebPage>(xNode.GetAttribute("PAGE_TITLE"));
    ReadKeys(*page, xNode);
    page->Modified = true;
    return page;
}

void ReadTables(CSiteTables& xTables, const Node& xRoot) {
    xTables.m_Folders.Empty();
    ReadSection(xTables.m_Folders, xRoot.FindLabel("[FOLDERS]"));
    if (xTables.m_Folders.Count() == 0) xTables.m_Folders.AddDefaultFolders();
    ReadSection(xTables.m_Menu, xRoot.FindLabel("[MENU]"));
    ReadSection(xTables.m_Colors, xRoot.FindLabel("[COLORS]"));
    ReadSection(xTables.m_Fonts, xRoot.FindLabel("[FONTS]"));
    ReadSection(xTables.m_Replacements, xRoot.FindLabel("[REPLACEMENTS]"));
}

void ReadPages(CPageTree& xPages, const Node& xRoot) {
    CPageNode& site = *xPages.Root();
    for (Node main = xRoot.FindLabel("[PAGES]").FirstChild(); main != Node::npos; main = main.NextSibling()) {
        CPageNode* mainNode = xPages.AddPage(site, ReadPage(main));
        for (Node sub = main.FirstChild(); sub != Node::npos; sub = sub.NextSibling())
            xPages.AddPage(*mainNode, ReadPage(sub));
    }
}

namespace fs = boost::filesystem;

bool HasDotDot(const fs::path& xPath) {
    return std::any_of(xPath.begin(), xPath.end(), [](const fs::path& xPart) { return xPart == ".."; });
}

bool SameFolder(const fs::path& xOne, const fs::path& xOther) {
    struct stat one {
    }, other{};
    return ::stat(xOne.c_str(), &one) == 0 && ::stat(xOther.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The file system path xPath (absolute) with the folder the kernel resolved in opening it, where a
// ".." in it steps back over a link, and so from where the link leads, not from the folder the
// path's letters name; none where the letters name that folder.
std::optional<fs::path> KernelsPath(const fs::path& xPath) {
    if (!HasDotDot(xPath) || SameFolder(xPath.parent_path(), xPath.lexically_normal().parent_path()))
        return std::nullopt;
    boost::system::error_code error;
    const fs::path folder = fs::canonical(xPath.parent_path(), error);
    if (error) return std::nullopt;
    return folder / xPath.filename();
}

// xPath made absolute, so that nothing the project names depends on the current folder later on.
// A relative path names a file of the current folder, as on a command line; it stays as it is
// when that folder's name cannot be held (Windows-1252), as does a path with a drive or a server.
std::string AbsoluteProjectPath(const std::string& xPath) {
    if (IsUnreachablePath(xPath)) return xPath;
    const bool absolute = CFileSystem(xPath).IsAbsPath();
    boost::system::error_code error;
    const fs::path full =
        absolute ? fs::path(FileSystemName(xPath)) : fs::current_path(error) / FileSystemName(xPath);
    const std::optional<fs::path> kernels = error ? std::nullopt : KernelsPath(full);
    if (absolute && !kernels) return xPath;
    std::string path;
    if (error || !PathFromFileSystem((kernels ? *kernels : full.lexically_normal()).string(), path))
        return xPath;
    return path;
}

// Parses the text and fills the project; false when the tree holds nothing below its root.
bool ReadProject(CProjectState& xProject, const std::string& xText) {
    CLW_Plugin_WebSite plugin;
    loom::CWebSiteParser parser;
    parser.ParseWebSite(xText.data(), xText.data() + xText.size(), &plugin);
    const Node root = plugin.GetRoot();
    xProject.m_Pages.SetSite(ReadSite(root));
    if (!root.HasChildren()) return false;
    ReadTables(xProject.m_Tables, root);
    xProject.ResetModified();
    ReadPages(xProject.m_Pages, root);
    return true;
}

} // namespace

bool LoadWebSite(CProjectState& xProject, CUserDialogsAbs& xDialogs, const std::string& xPath) {
    // Reading it would fail naming the current folder ("."), which the user never named.
    if (xPath.empty()) return RefuseWithError(xDialogs, ProgramText(txtNoProjectFile));
    std::string text;
    struct stat status {};
    // Under a shared lock, as the editors read their files (ReadEditorFile): a project file that a
    // save is half-way through writing in place is never opened. Stamped under the lock before it
    // is read.
    if (const RFileRead read = FileToBytes(text, xPath, EReadLock::Shared, &status); !read)
        return RefuseWithError(xDialogs, ReadErrorText(xPath, read));
    text = CrLfToLf(std::move(text));
    const std::optional<RFileStamp> stamp = StampOf(status);
    xProject.ClearWebSite();
    xProject.m_ProjectFile = AbsoluteProjectPath(xPath);
    xProject.m_ProjectStamp = stamp;
    xProject.m_AbsBaseDir = xProject.m_RelBaseDir = ExtractFileDir(xProject.m_ProjectFile);
    std::string error;
    try {
        if (ReadProject(xProject, text)) return true;
        xProject.ClearWebSite();
        return RefuseWithError(xDialogs, ProgramText(txtCouldNotOpenFile) + xPath);
    } catch (const loom::CLW_Message& e) {
        error = e.GetText();
    } catch (const std::exception& e) {
        error = e.what();
    }
    xProject.ClearWebSite();
    xDialogs.ShowMessage(ProgramText(txtCouldNotParse) + xPath + "\"\r\n" + error, ProgramText(txtError));
    return true;
}
