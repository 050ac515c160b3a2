#pragma once
// An open project for the workspace tests: the site "Site" with a layout, the main pages A
// (sub-pages A1, A2) and B, the root selected; dialogs and editors that record what they were
// asked and answer from a script.

#include "tests/site/GenerationHost.h"
#include "tests/site/fakedialogs.h"
#include "workspace/project/openproject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Editors whose save questions are recorded among the dialogs' boxes, in order.
class CRecordingEditors : public FakeEditors {
public:
    explicit CRecordingEditors(CFakeDialogs& xDialogs) : m_Dialogs(xDialogs) {}
    bool QuerySaveLayout() override {
        m_Dialogs.m_Shown.push_back({"layout question", "", ""});
        return m_SaveLayout;
    }
    bool QuerySaveText() override {
        m_Dialogs.m_Shown.push_back({"text question", "", ""});
        return m_SaveText;
    }

private:
    CFakeDialogs& m_Dialogs;
};

class OpenProjectTest : public testing::Test {
protected:
    OpenProjectTest() {
        auto site = std::make_unique<CWebSite>("Site");
        site->LayoutFile = "layout.tpl";
        CPageNode& root = m_Open.m_Project.m_Pages.SetSite(std::move(site));
        CPageNode* a = Add(root, "A");
        Add(*a, "A1");
        Add(*a, "A2");
        Add(root, "B");
        m_Open.m_DataDir = "/data";
        m_Open.SelectRoot();
    }

    CPageNode* Add(CPageNode& xParent, const char* xTitle) {
        auto page = std::make_unique<CWebPage>(xTitle);
        page->ShowInMenu = page->ShowMenu = true;
        return m_Open.m_Project.m_Pages.AddPage(xParent, std::move(page));
    }

    /// The node titled xText; the root for "Site".
    CPageNode& Node(const std::string& xText) {
        for (CPageNode* node : m_Open.m_Project.m_Pages.TreeOrder())
            if (node->Text() == xText) return *node;
        throw std::logic_error("no node " + xText);
    }
    CWebPage& Page(const std::string& xText) { return *Node(xText).WebPage(); }
    CWebSite& Site() { return *m_Open.m_Project.m_Pages.GetWebSite(); }

    /// Node texts in tree order, each after its level.
    std::string Shape() const {
        std::string shape;
        for (const CPageNode* node : m_Open.m_Project.m_Pages.TreeOrder())
            shape += std::to_string(node->Level()) + node->Text() + " ";
        return shape;
    }

    /// The kinds and texts of the boxes shown so far, "kind: text" each, joined by " | ".
    std::string Shown() const {
        std::string shown;
        for (const CFakeDialogs::RShown& box : m_Dialogs.m_Shown)
            shown += (shown.empty() ? "" : " | ") + box.kind + (box.text.empty() ? "" : ": " + box.text);
        return shown;
    }

    bool Modified() const { return m_Open.m_Project.m_Modified; }
    bool Changed() const { return m_Open.m_Project.m_Changed; }

    COpenProject m_Open;
    CFakeDialogs m_Dialogs;
    CRecordingEditors m_Editors{m_Dialogs};
};
