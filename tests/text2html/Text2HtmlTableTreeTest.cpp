// The table tree that Table builds, seen by a converter whose writers are overridden: rows of
// (input, tree). The override being called also shows that the label tables dispatch through
// the converter's virtual operations.

#include "text2html/CText2HtmlParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace loom {
namespace {

// Writes a node as label, then ":value" when the value is not empty, then its children in braces
// separated by blanks, for example "Row{NSPACE:Name TAB:\t NSPACE:Age}".
std::string Dump(const CLW_Node<char>& xNode) {
    std::string text = xNode.GetLabel();
    if (!xNode.GetValue().empty()) text += ":" + xNode.GetValue();
    // A node without children gets no braces; npos marks the missing child or sibling.
    if (xNode.FirstChild() == CLW_Node<char>::npos) return text;
    text += "{";
    for (CLW_Node<char> child = xNode.FirstChild(); child != CLW_Node<char>::npos;
         child = child.NextSibling())
        text += (child == xNode.FirstChild() ? "" : " ") + Dump(child);
    return text + "}";
}

// Overrides the two table writers to record the tree and the form, so the output HTML is not
// needed.
class TreeCapture : public CText2HtmlParser {
public:
    std::string m_Tree; ///< the last table tree written
    std::string m_Form; ///< "grid" or "width"

protected:
    // Only the node is read; the state and flag arguments are ignored.
    void WriteGridTable(State&, const Node& xNode, bool&, bool&) override {
        m_Tree = Dump(xNode);
        m_Form = "grid";
    }
    // Called when the rows are laid out by column widths, as in the row with unequal cell counts.
    void WriteWidthTable(State&, const Node& xNode, IntCursor&, int&, int&) override {
        m_Tree = Dump(xNode);
        m_Form = "width";
    }
};

struct TreeRow {
    const char* name;
    const char* text;
    const char* tree;
    const char* form;
};

void PrintTo(const TreeRow& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

class Text2HtmlTableTree : public testing::TestWithParam<TreeRow> {};

TEST_P(Text2HtmlTableTree, BuildsTheTree) {
    TreeCapture parser;
    const std::string text = GetParam().text;
    std::ostringstream html;
    // The plugin writes the converter's output into html, which the test does not check.
    CLW_ParseStatePlugin<char> plugin(&html);
    parser.ParseContent(text.data(), text.data() + text.size(), true, &plugin);
    // When no table is recognized neither writer runs, and m_Tree and m_Form stay empty.
    EXPECT_EQ(parser.m_Tree, GetParam().tree);
    EXPECT_EQ(parser.m_Form, GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Text2HtmlTableTree,
    testing::Values(
        TreeRow{"TabRows", "Name\tAge\nBob\t42\n",
                "Table{Row{NSPACE:Name TAB:\t NSPACE:Age} Row{NSPACE:Bob TAB:\t NSPACE:42}}", "grid"},
        TreeRow{"HeaderLineIsSecondChild", "Name\tAge\n-------\nBob\t42\n",
                "Table{Row{NSPACE:Name TAB:\t NSPACE:Age} HEADER_LINE Row{NSPACE:Bob TAB:\t NSPACE:42}}",
                "grid"},
        TreeRow{"BlankAndSeparator", "aa b  c\ndd  e\n",
                "Table{Row{NSPACE:aa WS:  NSPACE:b TAB:   NSPACE:c} Row{NSPACE:dd TAB:   NSPACE:e}}", "grid"},
        TreeRow{"BarsAndSplitFirstWord", "abc,||x\ny||z\n",
                "Table{Row{NSPACE:abc NSPACE:, TAB:|| NSPACE:x} Row{NSPACE:y TAB:|| NSPACE:z}}", "grid"},
        TreeRow{"TrailingBlanksLeaveNoTrace", "aa\tbb   \ncc\tdd\n",
                "Table{Row{NSPACE:aa TAB:\t NSPACE:bb} Row{NSPACE:cc TAB:\t NSPACE:dd}}", "grid"},
        TreeRow{"UnequalCountsGoByColumns", "aa\tbb\tcc\ndd\tee\n",
                "Table{Row{NSPACE:aa TAB:\t NSPACE:bb TAB:\t NSPACE:cc} Row{NSPACE:dd TAB:\t NSPACE:ee}}",
                "width"}),
    [](const testing::TestParamInfo<TreeRow>& xInfo) { return std::string(xInfo.param.name); });

} // namespace
} // namespace loom
