// The save commands of the four editors: which file each writes, where its save-as chooser
// starts, and what each changes in the project afterwards.

#include "editorgroupfixture.h"

#include <gtest/gtest.h>

namespace {

enum class ESave { Layout, LayoutAs, LayoutHtml, LayoutHtmlAs, Text, TextAs, Html, HtmlAs };

struct RSaveCase {
    const char* name;
    ESave command;
    const char* written;    ///< the file written, relative to the project folder
    bool asks;              ///< the save-as chooser is shown
    bool marksProject;      ///< the project is modified afterwards
    const char* layoutFile; ///< the site's layout file afterwards
    const char* textFile;   ///< page A's text file afterwards
};

void PrintTo(const RSaveCase& xCase, std::ostream* xOut) {
    *xOut << xCase.name;
}

const RSaveCase kSaveCases[] = {
    {"Layout", ESave::Layout, "layout.tpl", false, false, "layout.tpl", "A.txt"},
    {"LayoutAs", ESave::LayoutAs, "chosen.tpl", true, true, "chosen.tpl", "A.txt"},
    {"LayoutHtml", ESave::LayoutHtml, "out/layout.html", false, false, "layout.tpl", "A.txt"},
    {"LayoutHtmlAs", ESave::LayoutHtmlAs, "chosen.html", true, false, "layout.tpl", "A.txt"},
    {"Text", ESave::Text, "A.txt", false, false, "layout.tpl", "A.txt"},
    {"TextAs", ESave::TextAs, "chosen.txt", true, true, "layout.tpl", "chosen.txt"},
    {"Html", ESave::Html, "out/A.html", false, false, "layout.tpl", "A.txt"},
    {"HtmlAs", ESave::HtmlAs, "chosen.html", true, false, "layout.tpl", "A.txt"},
};

class EditorSaveCommand : public EditorGroupTest, public testing::WithParamInterface<RSaveCase> {
protected:
    bool Run(ESave xCommand) {
        switch (xCommand) {
        case ESave::Layout:
            return m_Group.SaveLayout();
        case ESave::LayoutAs:
            return m_Group.SaveLayoutAs();
        case ESave::LayoutHtml:
            return m_Group.SaveLayoutHtml();
        case ESave::LayoutHtmlAs:
            return m_Group.SaveLayoutHtmlAs();
        case ESave::Text:
            return m_Group.SaveText();
        case ESave::TextAs:
            return m_Group.SaveTextAs();
        case ESave::Html:
            return m_Group.SaveHtml();
        case ESave::HtmlAs:
            return m_Group.SaveHtmlAs();
        }
        return false;
    }
};

TEST_P(EditorSaveCommand, WritesItsEditorIntoItsFile) {
    const RSaveCase& c = GetParam();
    m_Open.Select(&Node("A"));
    ASSERT_TRUE(m_Group.LoadLayoutEditor());
    ASSERT_TRUE(m_Group.LoadTextEditor());
    for (CFakeBuffer* editor : {&m_Layout, &m_LayoutHtml, &m_Text, &m_Html})
        editor->Type("+saved");
    if (c.asks) m_Window.m_Chosen = {m_Folder.Path(c.written)};

    ASSERT_TRUE(Run(c.command));
    EXPECT_NE(m_Folder.Read(c.written).find("+saved"), std::string::npos);
    EXPECT_EQ(m_Window.m_Choices.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(Modified(), c.marksProject);
    EXPECT_EQ(Site().LayoutFile, c.layoutFile);
    EXPECT_EQ(Page("A").TextFile, c.textFile);
    EXPECT_EQ(m_Group.LayoutEditorFile(), c.layoutFile);
    EXPECT_EQ(m_Group.TextEditorFile(), c.textFile);
    EXPECT_EQ(m_Window.m_FileNamesShown, c.marksProject ? 1 : 0);
    EXPECT_EQ(m_LayoutHtml.m_Text, c.command == ESave::LayoutAs ? "" : "+saved")
        << "a new layout makes the layout preview stale; saving the preview keeps it";
    EXPECT_EQ(m_Html.m_Text, c.command == ESave::TextAs ? "" : "+saved");
}

INSTANTIATE_TEST_SUITE_P(Commands, EditorSaveCommand, testing::ValuesIn(kSaveCases),
                         [](const auto& xInfo) { return std::string(xInfo.param.name); });

TEST_F(EditorGroupTest, SaveAsChoosersStartWhereTheyBelong) {
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(m_Group.SaveLayoutAs());
    EXPECT_FALSE(m_Group.SaveLayoutHtmlAs());
    EXPECT_FALSE(m_Group.SaveTextAs());
    EXPECT_FALSE(m_Group.SaveHtmlAs());
    const std::vector<RSaveChoice> expected{
        // The data folder "/data" is missing: the project's folder.
        {m_Folder.Path(""), "", "tpl", "Template files (*.tpl)|*.tpl|all files (*.*)|*.*"},
        {m_Folder.Path(""), "", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"},
        {m_Folder.Path("") + "/", "", "txt", "Text files (*.txt)|*.txt|all files (*.*)|*.*"},
        {m_Folder.Path("out"), "A.html", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"},
    };
    EXPECT_EQ(m_Window.m_Choices, expected);
    EXPECT_FALSE(Modified()) << "a cancelled chooser changes nothing";
}

TEST_F(EditorGroupTest, WithoutFilesTheSaveCommandsAskForOne) {
    Site().LayoutFile.clear();
    Page("A").TextFile.clear();
    m_Open.Select(&Node("A"));
    EXPECT_FALSE(m_Group.SaveLayout());
    EXPECT_FALSE(m_Group.SaveLayoutHtml());
    EXPECT_FALSE(m_Group.SaveText());
    EXPECT_FALSE(m_Group.SaveHtml());
    ASSERT_EQ(m_Window.m_Choices.size(), 4u);
    EXPECT_EQ(m_Window.m_Choices[1].DefaultExt, "html");
    EXPECT_EQ(m_Window.m_Choices[3],
              (RSaveChoice{"", "", "html", "HTML files (*.html)|*.html|all files (*.*)|*.*"}));
    EXPECT_EQ(Site().LayoutFile, "") << "the layout file stays empty";
}

TEST_F(EditorGroupTest, PageCommandsDoNothingWithoutAPage) {
    EXPECT_FALSE(m_Group.SaveText());
    EXPECT_FALSE(m_Group.SaveTextAs());
    EXPECT_FALSE(m_Group.SaveHtml());
    EXPECT_FALSE(m_Group.SaveHtmlAs());
    EXPECT_TRUE(m_Window.m_Choices.empty());
}

} // namespace
