/*
 * Checks EnabledActions, which turns an RActionState into the CActionSet of commands the window
 * enables, and ProjectActionState, which reads that state from an open project. The table cases
 * build states with Site, WithEditors and Running and compare whole sets, so any action gained or
 * lost in a state fails its case. The fixture tests go through a real open project: they select a
 * node, read its state and check single actions with Has.
 */
#include "workspace/project/actionrules.h"

#include "openprojectfixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using A = EAction;

// CActionSet is indexed by the EAction value, so each action sets one bit, and a repeated action
// only sets the same bit again.
CActionSet Set(std::initializer_list<EAction> xActions) {
    CActionSet set;
    for (EAction action : xActions)
        set.set(static_cast<std::size_t>(action));
    return set;
}

// The actions a project enables whatever it holds.
const std::initializer_list<EAction> kAlways = {
    A::NewWebSite, A::OpenWebSite, A::Menu, A::Fonts, A::Colors, A::Replacements, A::Help, A::About, A::Exit};

struct RuleCase {
    const char* Name;
    RActionState State;
    CActionSet Enabled;
};

void PrintTo(const RuleCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

// Every state that is not running enables kAlways, so each expected set starts from it and adds
// what that state allows.
CActionSet Always(std::initializer_list<EAction> xMore = {}) {
    return Set(kAlways) | Set(xMore);
}

// SelectedLevel follows the case names: -1 for nothing selected, 0 for the root, 1 for a main page
// and 2 for a sub-page.
RActionState Site(int xSelected, bool xLayout, bool xPages) {
    RActionState state;
    state.HasSite = true;
    state.SiteHasLayout = xLayout;
    state.HasPages = xPages;
    state.SelectedLevel = xSelected;
    return state;
}

// The "empty tree, editors hold text" case shows that these flags enable save, formatting, undo
// and redo actions even when there is no site.
RActionState WithEditors(RActionState xState) {
    xState.Text = {true, true, true, false};
    xState.Html = {true, false, false, true};
    xState.Layout = {true, false, false, false};
    xState.LayoutHtml = {true, false, true, true};
    return xState;
}

// Running overrides everything: both running cases expect only Help and About, even with a
// complete site and editors holding text.
RActionState Running(RActionState xState) {
    xState.Running = true;
    return xState;
}

// These are enabled whenever HasSite is set, whatever is selected and whether or not a layout or
// pages exist.
const auto kSiteControls = {A::SaveWebSite, A::SaveWebSiteAs, A::ChooseTargetDir, A::EditTargetDir,
                            A::EditProperties};

class ActionRules : public testing::TestWithParam<RuleCase> {};

TEST_P(ActionRules, EnableWhatTheStateAllows) {
    EXPECT_EQ(EnabledActions(GetParam().State), GetParam().Enabled);
}

// Comparing the cases shows the rules: ChooseLayout needs a selection; AddPage needs a layout and
// the root or a sub-page selected; AddSubPage needs a main page; RemovePage and the file choices
// need a page; View and CreateWebSite need both layout and pages; Folders needs only pages.
INSTANTIATE_TEST_SUITE_P(
    States, ActionRules,
    testing::Values(
        RuleCase{"empty tree", {}, Always()},
        RuleCase{"empty tree, editors hold text", WithEditors({}),
                 Always({A::SaveText, A::SaveTextAs, A::SaveLayout, A::SaveLayoutAs, A::SaveLayoutHtml,
                         A::SaveLayoutHtmlAs, A::MakeBold, A::UnBold, A::Capitalize, A::TextUndo,
                         A::LayoutHtmlUndo, A::LayoutHtmlRedo, A::HtmlRedo})},
        RuleCase{"site without layout, root selected", Site(0, false, false),
                 Always(kSiteControls) | Set({A::ChooseLayout})},
        RuleCase{"site with layout, no page", Site(0, true, false),
                 Always(kSiteControls) | Set({A::ChooseLayout, A::AddPage})},
        RuleCase{"site with pages, no layout, main page selected", Site(1, false, true),
                 Always(kSiteControls) | Set({A::ChooseLayout, A::AddSubPage, A::RemovePage,
                                              A::ChooseTextFile, A::ChooseConverterProject, A::Folders})},
        RuleCase{"complete site, root selected", Site(0, true, true),
                 Always(kSiteControls) |
                     Set({A::ChooseLayout, A::AddPage, A::View, A::CreateWebSite, A::Folders})},
        RuleCase{"complete site, sub-page selected", Site(2, true, true),
                 Always(kSiteControls) |
                     Set({A::ChooseLayout, A::AddPage, A::RemovePage, A::ChooseTextFile,
                          A::ChooseConverterProject, A::View, A::CreateWebSite, A::Folders})},
        RuleCase{"site, nothing selected", Site(-1, true, true),
                 Always(kSiteControls) | Set({A::View, A::CreateWebSite, A::Folders})},
        RuleCase{"page HTML of a page without text file", WithEditors(Site(1, true, true)),
                 Always(kSiteControls) | Set({A::ChooseLayout, A::AddPage,        A::AddSubPage,
                                              A::RemovePage,   A::ChooseTextFile, A::ChooseConverterProject,
                                              A::View,         A::CreateWebSite,  A::Folders,
                                              A::SaveText,     A::SaveTextAs,     A::SaveLayout,
                                              A::SaveLayoutAs, A::SaveLayoutHtml, A::SaveLayoutHtmlAs,
                                              A::MakeBold,     A::UnBold,         A::Capitalize,
                                              A::TextUndo,     A::LayoutHtmlUndo, A::LayoutHtmlRedo,
                                              A::HtmlRedo})},
        RuleCase{"running: only help and about", Running(WithEditors(Site(1, true, true))),
                 Set({A::Help, A::About})},
        RuleCase{"running without a site", Running({}), Set({A::Help, A::About})}));

// SaveHtml and SaveHtmlAs need the selected page to have a text file; selecting the root takes
// SaveHtml away even though PageHasTextFile stays true.
TEST(ActionRulesPageHtml, SavingThePageHtmlNeedsAPageWithATextFile) {
    RActionState state = WithEditors(Site(1, true, true));
    EXPECT_FALSE(Has(EnabledActions(state), A::SaveHtml));
    state.PageHasTextFile = true;
    EXPECT_TRUE(Has(EnabledActions(state), A::SaveHtml));
    EXPECT_TRUE(Has(EnabledActions(state), A::SaveHtmlAs));
    state.SelectedLevel = 0;
    EXPECT_FALSE(Has(EnabledActions(state), A::SaveHtml));
}

using ProjectActions = OpenProjectTest;

// A1 is a sub-page in the fixture, hence SelectedLevel 2. The running query captures running by
// reference, so changing it changes the next ProjectActionState without setting a new query.
TEST_F(ProjectActions, StateComesFromTheOpenProject) {
    m_Open.Select(&Node("A1"));
    Page("A1").TextFile = "a1.txt";
    bool running = false;
    m_Open.SetRunningQuery([&] { return running; });
    RActionState state = ProjectActionState(m_Open);
    EXPECT_TRUE(state.HasSite);
    EXPECT_TRUE(state.SiteHasLayout);
    EXPECT_TRUE(state.HasPages);
    EXPECT_EQ(state.SelectedLevel, 2);
    EXPECT_TRUE(state.PageHasTextFile);
    EXPECT_FALSE(state.Running);
    running = true;
    EXPECT_TRUE(ProjectActionState(m_Open).Running);
}

// The target-folder field stays usable for a site whatever it holds, so that a user who
// emptied it can type a folder again.
TEST_F(ProjectActions, TargetFolderFieldStaysEnabledWhenEmptied) {
    // Only the site's presence matters: an emptied TargetDirectory keeps EditTargetDir enabled,
    // while clearing the web site disables it.
    Site().TargetDirectory.clear();
    EXPECT_TRUE(Has(EnabledActions(ProjectActionState(m_Open)), A::EditTargetDir));
    m_Open.m_Project.ClearWebSite();
    m_Open.SelectRoot();
    EXPECT_FALSE(Has(EnabledActions(ProjectActionState(m_Open)), A::EditTargetDir));
}

} // namespace
