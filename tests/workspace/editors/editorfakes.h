#pragma once
// Fakes of the main window's editors for the editor-group tests: buffers that load and save
// real files as the window's editors do, and a window whose save chooser answers from a script.

#include "workspace/editors/editorbuffer.h"
#include "workspace/editors/editorfiles.h"

#include <deque>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline void PrintTo(const RSaveChoice& xChoice, std::ostream* xOut) {
    *xOut << '{' << xChoice.StartFolder << " | " << xChoice.FileName << " | " << xChoice.DefaultExt << " | "
          << xChoice.Filter << '}';
}

/// An editor over a string; loads and saves real files, telling xDialogs what fails.
class CFakeBuffer : public CEditorBufferAbs {
public:
    explicit CFakeBuffer(CUserDialogsAbs& xDialogs) : m_Dialogs(xDialogs) {}
    bool IsModified() const override { return m_Modified; }
    std::string Text() const override { return m_Text; }
    void SetText(const std::string& xText) override {
        m_Text = xText;
        m_Modified = false;
        ++m_SetCount;
    }
    void Clear() override {
        m_Text.clear();
        m_Modified = false;
    }
    bool Load(const std::string& xPath, std::optional<RFileStamp>& rStamp) override {
        if (!ReadEditorFile(xPath, m_Text, m_Dialogs, &rStamp)) return false;
        m_Modified = false;
        return true;
    }
    bool Save(const std::string& xPath, RKnownFile* rKnown) override {
        if (!WriteEditorFile(xPath, m_Text, m_Dialogs, rKnown)) return false;
        m_Modified = false;
        return true;
    }
    void Select(int xStart, int xLength) override { m_Selection = {xStart, xLength}; }

    /// What typing xText at the end does.
    void Type(const std::string& xText) {
        m_Text += xText;
        m_Modified = true;
    }

    CUserDialogsAbs& m_Dialogs;
    std::string m_Text;
    bool m_Modified = false;
    int m_SetCount = 0; ///< the texts set by the program: one per preview shown in it
    std::pair<int, int> m_Selection{-1, -1};
};

/// The window: the save chooser answers from m_Chosen in order (empty: cancelled).
class CFakeEditorWindow : public CEditorWindowAbs {
public:
    std::string ChooseFileToSave(const RSaveChoice& xChoice) override {
        m_Choices.push_back(xChoice);
        if (m_Chosen.empty()) return "";
        std::string chosen = m_Chosen.front();
        m_Chosen.pop_front();
        return chosen;
    }
    bool ShowsPageText() const override { return m_ShowsPageText; }
    void FileNamesChanged() override { ++m_FileNamesShown; }

    std::deque<std::string> m_Chosen;
    std::vector<RSaveChoice> m_Choices;
    bool m_ShowsPageText = true;
    int m_FileNamesShown = 0;
};
