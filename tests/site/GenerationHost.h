#pragma once
// Fakes of the main window for the generation tests: message boxes that record what they
// showed and answer from a script, editors, the page tree's view and the event pump.

#include "engine/EventPump.h"
#include "engine/Notifier.h"
#include "site/generation/editortexts.h"
#include "site/generation/generationview.h"
#include "site/generation/sitegenerator.h"
#include "site/program/userdialogs.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// Records every box; questions are answered with m_Yes.
class FakeDialogs : public CUserDialogsAbs {
public:
    void ShowMessage(const std::string& xText, const std::string& xCaption) override {
        m_Shown.push_back(xCaption + ": " + xText);
    }
    bool AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton) override {
        m_Asked.push_back(xCaption + ": " + xText);
        if (!m_ThrowOnQuestion.empty()) throw std::runtime_error(m_ThrowOnQuestion);
        return m_Yes;
    }
    EAnswer AskYesNoCancel(const std::string& xText, const std::string& xCaption) override {
        return AskYesNo(xText, xCaption, EDefaultButton::Yes) ? EAnswer::Yes : EAnswer::No;
    }
    std::string ChooseProjectFileToSave() override { return ""; }

    std::vector<std::string> m_Shown; ///< "caption: text" of each message
    std::vector<std::string> m_Asked; ///< "caption: text" of each question
    bool m_Yes = false;
    std::string m_ThrowOnQuestion; ///< when set, a question throws a foreign error with this text
};

/// Editors that hold what the test puts into them.
class FakeEditors : public CEditorTextsAbs {
public:
    std::string LayoutEditorFile() const override { return m_LayoutFile; }
    std::string LayoutEditorText() const override { return m_LayoutText; }
    std::string TextEditorFile() const override { return m_TextFile; }
    std::string TextEditorText() override { return m_Text; }
    void SelectTextError(int xStart, int xLength) override { m_Selection = {xStart, xLength}; }
    bool QuerySaveLayout() override { return m_SaveLayout; }
    bool QuerySaveText() override { return m_SaveText; }
    void ClearEditors() override {
        ++m_Cleared;
        m_LayoutFile.clear();
        m_TextFile.clear();
    }
    void SetPageHtml(const std::string& xHtml, bool xForViewer) override {
        (xForViewer ? m_ViewerPage : m_PageHtml) = xHtml;
    }
    void SetLayoutHtml(const std::string& xHtml, bool xForViewer) override {
        (xForViewer ? m_ViewerLayout : m_LayoutHtml) = xHtml;
    }

    std::string m_LayoutFile, m_LayoutText, m_TextFile, m_Text;
    std::pair<int, int> m_Selection{-1, -1};
    bool m_SaveLayout = true;
    bool m_SaveText = true;
    int m_Cleared = 0;
    std::string m_PageHtml, m_LayoutHtml, m_ViewerPage, m_ViewerLayout;
};

/// Records the selections and the documents opened; the desktop opens them while m_CanOpen.
/// Opening a document runs m_OnOpen.
class FakeView : public CGenerationViewAbs {
public:
    void ShowProperties() override { ++m_PropertiesShown; }
    void SelectNode(const CPageNode* xNode) override { m_Selected.push_back(xNode); }
    bool OpenDocument(const std::string& xPath) override {
        m_Opened.push_back(xPath);
        if (m_OnOpen) m_OnOpen();
        return m_CanOpen;
    }

    int m_PropertiesShown = 0;
    std::vector<const CPageNode*> m_Selected;
    std::vector<std::string> m_Opened;
    bool m_CanOpen = true;
    std::function<void()> m_OnOpen;
};

/// A pump whose Escape is found pressed at a chosen query; pending events run m_OnPump.
class FakePump : public CEventPumpAbs {
public:
    void ProcessPendingEvents() override {
        ++m_Pumped;
        if (m_OnPump) m_OnPump();
    }
    bool IsApplicationActive() const override { return true; }
    bool EscapePressed() override { return ++m_Queries == m_EscapeAtQuery; }

    int m_Pumped = 0;
    int m_Queries = 0;
    int m_EscapeAtQuery = 0; ///< the query (from 1) that finds Escape pressed; 0 never
    std::function<void()> m_OnPump;
};

/// Keeps the notices of the engine component.
class FakeNotifier : public CNotifierAbs {
public:
    void ShowNotice(const std::string& xText) override { m_Notices.push_back(xText); }
    std::vector<std::string> m_Notices;
};

/// All fakes together, as the generator's host.
struct FakeHost {
    FakeDialogs m_Dialogs;
    FakeEditors m_Editors;
    FakeView m_View;
    FakePump m_Pump;
    FakeNotifier m_Notifier;

    CGenerationHost Host() { return {m_Dialogs, m_Editors, m_View, m_Pump}; }
};
