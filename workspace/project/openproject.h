#pragma once
/// The open project as the program holds it: the project state, the node selected in the
/// page tree, the data folder the choosers start in, and whether a generation run is under way or
/// a save waits for a file another program keeps locked.

#include "site/model/projectstate.h"
#include "site/program/userdialogs.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

enum class EPropertyField; // propertyfields.h

/// The project with what the window keeps around it. Every command of the workspace works
/// on one of these.
class COpenProject {
public:
    /// The selected node; null when nothing is selected.
    CPageNode* Selected() const { return m_Selected; }
    /// The page record of the selected node; null for the root or no selection.
    CWebPage* SelectedPage() const { return m_Selected ? m_Selected->WebPage() : nullptr; }
    /// Selects xNode (null: nothing); a selected page becomes the current page.
    void Select(CPageNode* xNode);
    /// Selects the root, or nothing while the tree is empty.
    void SelectRoot() { Select(m_Project.m_Pages.Root()); }

    /// Ties the busy state to queries of the generator: xIsRunning to its IsRunning, a run or a
    /// preview, and xIsCreating to its IsCreating, a whole-site run.
    void SetRunningQuery(std::function<bool()> xIsRunning, std::function<bool()> xIsCreating = {}) {
        m_IsRunning = std::move(xIsRunning);
        m_IsCreating = std::move(xIsCreating);
    }
    /// True while a generation run lets events run.
    bool IsRunning() const { return m_IsRunning && m_IsRunning(); }
    /// Ties the waiting state to a query, the window's CPumpedLockWait::IsWaiting, and the refusals
    /// told while a file is waited for to xNotice, a notice that leaves the wait running: a message
    /// box would hold the wait past its bound for as long as it stays open, and the Escape that
    /// closes it would give the wait up too.
    void SetWaitingQuery(std::function<bool()> xIsWaiting, std::function<void(const std::string&)> xNotice) {
        m_IsWaiting = std::move(xIsWaiting);
        m_WaitNotice = std::move(xNotice);
    }
    /// True while a save or a read waits for a file another program keeps locked, letting events run.
    bool IsWaiting() const { return m_IsWaiting && m_IsWaiting(); }
    /// What the notice of a wait says, from its start and at each refusal: Escape gives up the wait,
    /// and with it the whole-site run it is part of (txtRunFileWaiting), else the save or read alone
    /// (txtFileWaiting).
    std::string WaitNoticeText() const;
    /// True, after telling the user why, while a run is under way (txtGenerationRunning) or a file is
    /// waited for (txtFileWaiting): a run walks the page tree between pages, and a save that waits
    /// writes what the project and the editors hold once it has the file, so nothing may change the
    /// project meanwhile, nor close the window under it. While a file is waited for, also by a run,
    /// the reason is told through the wait's notice, else in a message box.
    bool RefuseWhileRunning(CUserDialogsAbs& xDialogs) const;
    /// True, after telling the user why (WaitNoticeText, through the wait's notice), while a file is
    /// waited for: no save, read or run starts inside the wait's events.
    bool RefuseWhileWaiting(CUserDialogsAbs& xDialogs) const;

    CProjectState m_Project; ///< the project itself
    std::string m_DataDir;   ///< the absolute data folder
    std::string m_HomeDir;   ///< the user's home folder, where choosers start when nothing better is there
    /// Where a relative path typed into each path field is taken from, fixed when its typing
    /// began (FinishPathField).
    std::map<EPropertyField, std::string> m_TypingFolders;
    /// The path the last typing of each path field made, with the folder it was taken from: a typing
    /// over that path (an undo among them) takes the same folder again.
    std::map<EPropertyField, std::pair<std::string, std::string>> m_FinishedPaths;

private:
    /// Tells xReason for a refusal: through the wait's notice while a file is waited for, else in a
    /// message box.
    void Refuse(const std::string& xReason, CUserDialogsAbs& xDialogs) const;

    CPageNode* m_Selected = nullptr;
    std::function<bool()> m_IsRunning;
    std::function<bool()> m_IsCreating;
    std::function<bool()> m_IsWaiting;
    std::function<void(const std::string&)> m_WaitNotice;
};
