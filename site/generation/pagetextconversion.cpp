// The plain-text converter of page bodies, apart from the others because it alone needs
// the text-to-HTML converter.

#include "site/generation/pageconversion.h"

#include "runtime/CLW_Message.h"
#include "runtime/CLW_ParseStatePlugin.h"
#include "site/pages/foldervariables.h"
#include "site/program/programtexts.h"
#include "support/text/text.h"
#include "text2html/CText2HtmlParser.h"

#include <exception>
#include <memory>

namespace {

// The offset in the editor's text (CR LF line ends) of offset xOffset in the converted text,
// in which each CR LF became one LF.
int EditorOffset(const std::string& xEditorText, int xOffset) {
    int converted = 0;
    std::size_t i = 0;
    for (; i < xEditorText.size() && converted < xOffset; ++i)
        if (!(xEditorText[i] == '\r' && i + 1 < xEditorText.size() && xEditorText[i + 1] == '\n'))
            ++converted;
    return static_cast<int>(i);
}

} // namespace

CPageConverter::~CPageConverter() = default;

bool CPageConverter::ConvertTextToHtml(const CWebPage& xPage, std::ostream& xBody, bool xForViewer) {
    std::string source;
    bool fromEditor = false;
    const std::string path = m_Project.ToAbsolutePath(xPage.TextFile);
    if (!ReadSource(xPage, path, source, fromEditor)) return false;
    // A file's text came without CR LF; the editor's keeps its own, which error offsets map back into.
    const std::string converted = fromEditor ? CrLfToLf(source) : std::string();
    const std::string& text = fromEditor ? converted : source;
    try {
        loom::CLW_ParseStatePlugin<char> plugin(&xBody);
        plugin.SourceRoot(path);
        plugin.TargetRoot(AbsoluteTargetFolder(m_Project));
        if (!m_TextConverter) m_TextConverter = std::make_unique<loom::CText2HtmlParser>();
        loom::CText2HtmlParser& converter = *m_TextConverter;
        converter.ClearReplacements();
        const CReplacementTable& replacements = m_Project.m_Tables.m_Replacements;
        for (std::size_t i = 0; i < replacements.Count(); ++i) {
            const CReplacementRow& row = replacements.Row(i);
            const std::string value = ExpandFolderVariables(row.Replacement, xForViewer);
            if (row.Search != xPage.Title) converter.AddReplacement(row.Search, value);
        }
        converter.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
        return true;
    } catch (const loom::CLW_Message& e) {
        ShowConversionError(xPage, e.GetText());
        if (fromEditor) {
            const int start = EditorOffset(source, e.GetStartPos());
            m_Editors.SelectTextError(start, EditorOffset(source, e.GetEndPos()) - start);
        }
    } catch (const std::exception& e) {
        ShowConversionError(xPage, e.what());
    }
    return false;
}
