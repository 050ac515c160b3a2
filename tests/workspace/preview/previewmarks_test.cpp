#include "workspace/preview/previewmarks.h"

#include <gtest/gtest.h>

namespace {

// A window's four previews over a project with pages A and B, whose text files share
// their name part. The "HTML" of a preview names what it shows: the layout text, the
// colour rows, and for a page its title and text.
class PreviewMarksTest : public testing::Test {
protected:
    void SetUp() override {
        CPageNode& root = m_Project.m_Pages.SetSite(std::make_unique<CWebSite>("Site"));
        m_A = AddPage(root, "A", "texts/a/index.txt");
        m_B = AddPage(root, "B", "texts/b/index.txt");
        m_Project.ResetModified();
    }

    CPageNode* AddPage(CPageNode& xRoot, const char* xTitle, const char* xTextFile) {
        auto page = std::make_unique<CWebPage>(xTitle);
        page->TextFile = xTextFile;
        page->Modified = true;
        return m_Project.m_Pages.AddPage(xRoot, std::move(page));
    }

    /// The HTML the preview would show if it were made now.
    std::string Current(EPreview xTarget, const CPageNode* xPage) const {
        std::string html = m_LayoutText + "|" + std::to_string(m_Project.m_Tables.m_Colors.Count());
        if (xTarget == EPreview::PageTab || xTarget == EPreview::PageViewer)
            html += "|" + xPage->Text() + "|" + m_PageTexts.at(xPage);
        return html;
    }

    /// Shows a preview as the window does: made again only when its mark says so.
    std::string Show(EPreview xTarget, const CPageNode* xPage = nullptr) {
        std::string& shown = m_Shown[static_cast<int>(xTarget)];
        if (m_Marks.IsStale(m_Project, xTarget, xPage)) {
            shown = Current(xTarget, xPage);
            m_Marks.Made(xTarget, xPage);
            ++m_Made;
        }
        return shown;
    }

    void TypeInLayout() {
        m_LayoutText += "x";
        m_Project.m_Pages.GetWebSite()->Modified = true;
        m_Project.SetModified();
    }
    void TypeInPage(CPageNode* xPage) {
        m_PageTexts[xPage] += "y";
        xPage->WebPage()->Modified = true;
        m_Project.SetModified();
    }
    /// A colour added in the colour dialog, which then closes.
    void ChangeColours() {
        m_Project.m_Tables.m_Colors.AddColor("new constant", "constant", "white");
        m_Project.ApplyDialogFlags(m_Project.m_Tables.m_Colors);
    }

    CProjectState m_Project;
    CPreviewMarks m_Marks;
    CPageNode* m_A = nullptr;
    CPageNode* m_B = nullptr;
    std::string m_LayoutText = "layout";
    std::map<const CPageNode*, std::string> m_PageTexts{{nullptr, ""}};
    std::string m_Shown[4];
    int m_Made = 0;
};

} // namespace

TEST_F(PreviewMarksTest, ALayoutTabShownBeforeATableChangeIsRemadeAfterAPageUsedTheChange) {
    m_PageTexts = {{m_A, "a"}, {m_B, "b"}};
    Show(EPreview::LayoutTab);
    ChangeColours();
    EXPECT_EQ(Show(EPreview::PageTab, m_A), Current(EPreview::PageTab, m_A));
    EXPECT_EQ(Show(EPreview::LayoutTab), Current(EPreview::LayoutTab, nullptr));
}

TEST_F(PreviewMarksTest, TheLayoutTabShowsTypingThatTheViewerUsedFirst) {
    Show(EPreview::LayoutTab);
    TypeInLayout();
    EXPECT_EQ(Show(EPreview::LayoutViewer), Current(EPreview::LayoutViewer, nullptr));
    EXPECT_EQ(Show(EPreview::LayoutTab), Current(EPreview::LayoutTab, nullptr));
}

TEST_F(PreviewMarksTest, ThePageTabShowsATableChangeThatThePageViewerUsedFirst) {
    m_PageTexts = {{m_A, "a"}, {m_B, "b"}};
    Show(EPreview::PageTab, m_A);
    ChangeColours();
    EXPECT_EQ(Show(EPreview::PageViewer, m_A), Current(EPreview::PageViewer, m_A));
    EXPECT_EQ(Show(EPreview::PageTab, m_A), Current(EPreview::PageTab, m_A));
}

TEST_F(PreviewMarksTest, APageTabBelongsToItsPageNotToItsOutputName) {
    m_PageTexts = {{m_A, "a"}, {m_B, "b"}};
    EXPECT_EQ(Show(EPreview::PageTab, m_A), Current(EPreview::PageTab, m_A));
    EXPECT_EQ(Show(EPreview::PageTab, m_B), Current(EPreview::PageTab, m_B));
    EXPECT_EQ(Show(EPreview::PageTab, m_A), Current(EPreview::PageTab, m_A));
}

TEST_F(PreviewMarksTest, APreviewIsMadeAgainOnlyWhenWhatItShowsChanged) {
    m_PageTexts = {{m_A, "a"}, {m_B, "b"}};
    for (EPreview target : {EPreview::LayoutTab, EPreview::LayoutViewer})
        Show(target);
    for (EPreview target : {EPreview::PageTab, EPreview::PageViewer})
        Show(target, m_A);
    Show(EPreview::PageViewer, m_B);
    EXPECT_EQ(m_Made, 5);

    Show(EPreview::LayoutTab);
    Show(EPreview::PageTab, m_A);
    EXPECT_EQ(m_Made, 5);

    // A change of page B's record alone concerns B's previews only; one of the project
    // concerns every preview.
    m_PageTexts[m_B] += "y";
    m_B->WebPage()->Modified = true;
    Show(EPreview::LayoutTab);
    Show(EPreview::PageTab, m_A);
    EXPECT_EQ(m_Made, 5);
    EXPECT_EQ(Show(EPreview::PageViewer, m_B), Current(EPreview::PageViewer, m_B));
    EXPECT_EQ(m_Made, 6);

    TypeInPage(m_A);
    EXPECT_EQ(Show(EPreview::PageViewer, m_B), Current(EPreview::PageViewer, m_B));
    EXPECT_EQ(m_Made, 7);
}

TEST_F(PreviewMarksTest, AForgottenPreviewIsMadeAgain) {
    Show(EPreview::LayoutTab);
    m_Marks.Forget(EPreview::LayoutTab);
    Show(EPreview::LayoutTab);
    EXPECT_EQ(m_Made, 2);
}

TEST_F(PreviewMarksTest, ChangesTakenOverBeforeASaveStillCount) {
    m_PageTexts = {{m_A, "a"}, {m_B, "b"}};
    Show(EPreview::PageTab, m_A);
    ChangeColours();
    m_Marks.TakeChanges(m_Project);
    m_Project.ResetModified(); // what saving does
    EXPECT_EQ(Show(EPreview::PageTab, m_A), Current(EPreview::PageTab, m_A));
}

TEST_F(PreviewMarksTest, AChangeFlaggedWhileAPreviewIsMadeCountsAsLater) {
    ASSERT_TRUE(m_Marks.IsStale(m_Project, EPreview::LayoutTab, nullptr));
    ChangeColours(); // as the page writer's added colours do
    m_Marks.Made(EPreview::LayoutTab, nullptr);
    EXPECT_TRUE(m_Marks.IsStale(m_Project, EPreview::LayoutTab, nullptr));
}
