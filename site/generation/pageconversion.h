#pragma once
/// A page's body, the HTML of its CONTENT placeholder, made by one of three converters
/// chosen by the page's kind: the external engine, the cut of an HTML page's body, or the
/// text-to-HTML converter with the site's replacements. Each reports its own failures.

#include "engine/Stringweaver.h"
#include "site/generation/editortexts.h"
#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"
#include "support/files/heldfolders.h"

#include <memory>
#include <ostream>
#include <string>

namespace loom {
class CText2HtmlParser;
}

/// The converters of page bodies over the open project.
class CPageConverter {
public:
    CPageConverter(const CProjectState& xProject, CUserDialogsAbs& xDialogs, CEditorTextsAbs& xEditors,
                   TStringWeaver& xWeaver);
    ~CPageConverter();

    /// Has the converter read the pages' texts through the folders xFolders, which a run walked
    /// once and holds (FileToBytes), for the scope's lifetime; outside one, each read walks its path.
    class CReadScope {
    public:
        CReadScope(CPageConverter& xConverter, CHeldFolders& xFolders) : m_Converter(xConverter) {
            m_Converter.m_Folders = &xFolders;
        }
        ~CReadScope() { m_Converter.m_Folders = nullptr; }
        CReadScope(const CReadScope&) = delete;
        CReadScope& operator=(const CReadScope&) = delete;

    private:
        CPageConverter& m_Converter;
    };

    /// Writes the page's body into xBody by its kind: OWN through the engine, else HTML
    /// by its body cut, else the plain-text conversion. False when the body could not be
    /// made (already reported); xBody then holds what was made before the failure.
    bool ConvertBody(const CWebPage& xPage, std::ostream& xBody, bool xForViewer);

    /// Plain text to HTML with the replacement table (folder variables expanded), bar a row
    /// whose search text is the page's own title. A parse error is reported with the text
    /// file and selected in the text editor when it shows the page.
    bool ConvertTextToHtml(const CWebPage& xPage, std::ostream& xBody, bool xForViewer);

    /// xValue with "{" name "}" of every folder row replaced, row after row: by the local
    /// folder made absolute (xForViewer) or by the web folder, followed by "/". Unknown
    /// names and rows without a name leave the text as it is.
    std::string ExpandFolderVariables(const std::string& xValue, bool xForViewer) const;

    /// The part of an HTML page between its body tags (found regardless of case and
    /// attributes); the whole text when it has no body start tag. False, after a report,
    /// when the text cannot be read or searched.
    bool ExtractHtmlBody(const CWebPage& xPage, std::ostream& xBody);

    /// The engine's conversion with the page's converter project. A conversion that the
    /// engine reports as failed, or that throws, is reported here with the text file and the
    /// error; false then. An engine library that could not be loaded is reported once, by
    /// the engine component's notice.
    bool ConvertWithEngine(const CWebPage& xPage, std::ostream& xBody);

private:
    /// The page's text: the text editor's when it holds the page's file, else that of the file
    /// at xPath, the file's absolute path; reports ReadErrorText of it when the file cannot be read.
    bool ReadSource(const CWebPage& xPage, const std::string& xPath, std::string& xText, bool& xFromEditor);
    /// A message box with xText and the caption "Error".
    void ShowError(const std::string& xText);
    /// Reports that xPage's text could not be converted, and why (txtConversionError).
    void ShowConversionError(const CWebPage& xPage, const std::string& xError);

    const CProjectState& m_Project;
    CUserDialogsAbs& m_Dialogs;
    CEditorTextsAbs& m_Editors;
    TStringWeaver& m_Weaver;
    /// One text converter for every page this object converts; made on first use.
    std::unique_ptr<loom::CText2HtmlParser> m_TextConverter;
    CHeldFolders* m_Folders = nullptr; ///< the run's folders, within a CReadScope
};
