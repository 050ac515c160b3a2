/*
 * Makes a page's body in one of three ways chosen by the page's flags: through the engine, by
 * cutting out what lies between an HTML page's body tags, or by the plain-text conversion. Each
 * reads the page's text from the text editor when it holds that file, otherwise from disk. Every
 * failure is shown in a dialog before false is returned. Reads go through the run's held folders
 * only while a CReadScope is open.
 */
#include "site/generation/pageconversion.h"

#include "runtime/Cp1252Regex.h"
#include "site/pages/foldervariables.h"
#include "site/program/fileerrortext.h"
#include "site/program/programtexts.h"
#include "support/files/read.h"
#include "support/text/text.h"
#include "text2html/CText2HtmlParser.h"

#include <exception>

namespace {

const boost::regex& BodyStart() {
    // Compiled on first use and kept. Matches a start tag with any attributes and any case, e.g.
    // "< BODY class=x>".
    static const auto pattern =
        loom::CompileCp1252Regex("<\\s*body[^>]*>", boost::regex::extended | boost::regex::icase);
    return *pattern;
}

const boost::regex& BodyEnd() {
    // Spaces are allowed around the slash, so "</ body >" also ends the body.
    static const auto pattern =
        loom::CompileCp1252Regex("<\\s*/\\s*body\\s*>", boost::regex::extended | boost::regex::icase);
    return *pattern;
}

// The first error the engine component listed; empty when it listed none.
std::string EngineError(const TStringWeaver& xWeaver) {
    // GetMessage gives null past the last message, which ends the loop; messages that are not
    // errors are passed over.
    for (int i = 0; const TLoomMessage* message = xWeaver.GetMessage(i); ++i)
        if (message->IsError()) return message->What();
    return "";
}

} // namespace

CPageConverter::CPageConverter(const CProjectState& xProject, CUserDialogsAbs& xDialogs,
                               CEditorTextsAbs& xEditors, TStringWeaver& xWeaver)
    : m_Project(xProject), m_Dialogs(xDialogs), m_Editors(xEditors), m_Weaver(xWeaver) {}

bool CPageConverter::ConvertBody(const CWebPage& xPage, std::ostream& xBody, bool xForViewer) {
    // OWN is tested first, so a page flagged both OWN and HTML goes through the engine.
    if (xPage.OWN) return ConvertWithEngine(xPage, xBody);
    if (xPage.HTML) return ExtractHtmlBody(xPage, xBody);
    return ConvertTextToHtml(xPage, xBody, xForViewer);
}

std::string CPageConverter::ExpandFolderVariables(const std::string& xValue, bool xForViewer) const {
    const CFolderTable& folders = m_Project.m_Tables.m_Folders;
    const std::string target = xForViewer ? AbsoluteTargetFolder(m_Project) : "";
    std::string value = xValue;
    for (std::size_t i = 0; i < folders.Count(); ++i) {
        const CFolderRow& row = folders.Row(i);
        // A nameless row would replace every "{}", so it is skipped. Rows apply in order, so a
        // value brought in by an earlier row can still be expanded by a later one.
        if (row.Name.empty()) continue;
        ReplaceAll(value, "{" + row.Name + "}", FolderVariableValue(row, xForViewer, target));
    }
    return value;
}

bool CPageConverter::ExtractHtmlBody(const CWebPage& xPage, std::ostream& xBody) {
    std::string text;
    bool fromEditor = false;
    if (!ReadSource(xPage, m_Project.ToAbsolutePath(xPage.TextFile), text, fromEditor)) return false;
    try {
        boost::smatch start;
        if (!boost::regex_search(text, start, BodyStart())) {
            xBody << text;
            return true;
        }
        boost::smatch end;
        const auto bodyEnd =
            boost::regex_search(start[0].second, text.cend(), end, BodyEnd()) ? end[0].first : text.cend();
        xBody.write(&*start[0].second, bodyEnd - start[0].second);
    } catch (const std::exception& e) {
        ShowConversionError(xPage, e.what());
        return false;
    }
    return true;
}

bool CPageConverter::ConvertWithEngine(const CWebPage& xPage, std::ostream& xBody) {
    std::string text;
    bool fromEditor = false;
    if (!ReadSource(xPage, m_Project.ToAbsolutePath(xPage.TextFile), text, fromEditor)) return false;
    try {
        // Set before each page, because pages may name different converter projects.
        m_Weaver.SetProject(m_Project.ToAbsolutePath(xPage.LoomProject));
        xBody << CrLfToLf(m_Weaver.TransformString(text, ""));
    } catch (const std::exception& e) {
        ShowConversionError(xPage, e.what());
        return false;
    }
    // The output is already in xBody even when the engine reports an error afterwards.
    if (!m_Weaver.HasError()) return true;
    // A library that could not be loaded has been reported by the engine component already.
    if (!m_Weaver.HasLoadError()) ShowConversionError(xPage, EngineError(m_Weaver));
    return false;
}

bool CPageConverter::ReadSource(const CWebPage& xPage, const std::string& xPath, std::string& xText,
                                bool& xFromEditor) {
    // Compares the stored relative TextFile, not the absolute xPath.
    xFromEditor = m_Editors.TextEditorFile() == xPage.TextFile;
    if (xFromEditor) {
        xText = m_Editors.TextEditorText();
        return true;
    }
    // m_Folders is null outside a CReadScope.
    const RFileRead read = FileToString(xText, xPath, EReadLock::Shared, m_Folders);
    if (!read) ShowError(ReadErrorText(xPath, read));
    return static_cast<bool>(read);
}

void CPageConverter::ShowError(const std::string& xText) {
    m_Dialogs.ShowMessage(xText, ProgramText(txtError));
}

void CPageConverter::ShowConversionError(const CWebPage& xPage, const std::string& xError) {
    ShowError(ProgramText(txtConversionError) + xPage.TextFile + "\n" + xError);
}
