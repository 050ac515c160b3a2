/*
 * Builds parse trees for section-reader tests. AddNode and NewSection make nodes by hand under a
 * fresh "root". ParsedSection writes a project file from new tables, puts the caller's text in
 * place of one section, parses the file and takes that section's node from the tree.
 */
#include "sectiontrees.h"

#include "site/model/sitetables.h"
#include "site/model/website.h"
#include "site/projectfile/websiteparser.h"
#include "support/text/text.h"

#include <sstream>

namespace {

// The text of xLabel's section: xSectionText when it is the one asked for, else as written.
template <class Table>
std::string SectionText(const Table& xTable, const char* xLabel, const std::string& xAsked,
                        const std::string& xText) {
    // Every section other than the one asked for is written from newly made tables, so only
    // xLabel's section differs from a file written from defaults.
    return xAsked == xLabel ? xText : Section(xTable);
}

} // namespace

Node AddNode(Node xParent, const std::string& xLabel, const Attributes& xAttributes) {
    Node node = xParent.AddChild(xLabel, "");
    for (const auto& [key, value] : xAttributes)
        node.SetAttribute(key, value);
    return node;
}

Node NewSection(const std::string& xLabel, const Attributes& xAttributes) {
    Node root;
    root.SetLabel("root");
    return AddNode(root, xLabel, xAttributes);
}

Node ParsedSection(const std::string& xLabel, const std::string& xSectionText) {
    const CSiteTables tables;
    std::ostringstream file;
    file << "Quillmark VERSION = 1.1.2\r\n\r\n";
    WriteSection(CWebSite("Site"), file);
    file << SectionText(tables.m_Folders, "[FOLDERS]", xLabel, xSectionText)
         << SectionText(tables.m_Menu, "[MENU]", xLabel, xSectionText)
         << SectionText(tables.m_Colors, "[COLORS]", xLabel, xSectionText)
         << SectionText(tables.m_Fonts, "[FONTS]", xLabel, xSectionText)
         << SectionText(tables.m_Replacements, "[REPLACEMENTS]", xLabel, xSectionText);
    // A pages section is written only when it is the one asked for, and it goes last, after every
    // table section.
    if (xLabel == "[PAGES]") file << xSectionText;
    const std::string text = CrLfToLf(file.str());
    CLW_Plugin_WebSite plugin;
    loom::CWebSiteParser().ParseWebSite(text.data(), text.data() + text.size(), &plugin);
    const Node section = plugin.GetRoot().FindLabel(xLabel);
    // For "[PAGES]" the section node itself is passed over and its first child, the first page
    // node, is returned.
    return xLabel == "[PAGES]" ? section.FirstChild() : section;
}
