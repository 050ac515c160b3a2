#pragma once
/// What the dialogs of the site-wide tables share: a tool bar of image buttons with hints,
/// the grid filling the window, and "&Ok" at the bottom. Every edit is in effect at once,
/// so there is no cancel.

#include "site/model/changeflags.h"
#include "site/model/projectstate.h"
#include "site/program/programtexts.h"
#include "ui/dialogs/tablemodel.h"
#include "ui/platform/captions.h"
#include "ui/platform/windowdialogs.h"

#include <QDialog>

#include <functional>

class QRect;
class QShowEvent;
class QTableView;
class QToolBar;

/// A table dialog over one table model.
class CTableDialog : public QDialog {
public:
    /// Shows the dialog modally, then hands the table's change flags to the project.
    /// True when the table changed while it was shown, so that the previews are out of date.
    virtual bool ShowFor(CProjectState& xProject);

    QTableView* View() const { return m_View; }

    /// Removes the current row after asking (txtRemoveRow); nothing without a current row.
    void RemoveCurrentRow();
    /// Empties the table after asking (txtClearTable).
    void ClearTable();

protected:
    /// Fits the dialog to the table on the whole screen and moves it onto the screen where the
    /// fit made it reach beyond; after every change of the table it fits it again in place.
    void showEvent(QShowEvent* xpEvent) override;

    /// A dialog captioned xCaption (Windows-1252) over xModel and its table's flags, asking
    /// its questions through xDialogs.
    CTableDialog(const std::string& xCaption, CTableModel* xModel, CChangeFlags& xTable,
                 CWindowDialogsAbs& xDialogs, QWidget* xParent);

    /// Appends a tool button with the icon of the freedesktop name xIcon and the hint of text xHint.
    void AddToolButton(const char* xIcon, ECaption xHint, std::function<void()> xClick);
    /// The current row; -1 when there is none.
    int CurrentRow() const;
    /// Appends the buttons that remove the current row and empty the table.
    template <class TTable> void AddRemoveButtons(TTable& xTable) {
        AddRemoveButtons([&xTable](std::size_t xRow) { xTable.RemoveRow(xRow); },
                         [&xTable] { xTable.ClearRows(); });
    }
    /// Shows the table anew after a command changed its rows.
    void Refresh();
    /// Makes xRow the current row; nothing for a row the table does not have.
    void SelectRow(int xRow);

    CTableModel* m_Model;
    CChangeFlags& m_Table;
    CWindowDialogsAbs& m_Dialogs;

private:
    /// Widens each column to its header and its widest cell, and the dialog to the table
    /// (rows included), as far as its frame may reach within xArea; beyond that the table
    /// scrolls. It never shrinks what the user set.
    void FitToTable(const QRect& xArea);
    /// The part of the screen the dialog is on that windows may take.
    QRect ScreenArea() const;
    /// Moves the dialog onto ScreenArea where it reaches beyond it.
    void MoveOntoScreen();
    /// FitToTable after a change of the table, while the dialog is shown: it grows down only
    /// into the room below it, so that its top, and the add button on it, stay where they are;
    /// only a table grown wider than the room right of it moves it left. A hidden dialog is
    /// fitted when it is shown.
    void RefitShownTable();
    /// Widens each column to its header and its widest cell; the size of the table then, with
    /// every column and row shown whole.
    QSize WholeTableSize();
    /// Appends the remove and clear buttons with the table's commands for them.
    void AddRemoveButtons(std::function<void(std::size_t)> xRemoveRow, std::function<void()> xClearRows);
    /// Asks text xQuestion (Yes/No, "Quillmark") and on Yes runs xCommand on the table,
    /// then shows the table anew.
    void AskAndRun(EProgramText xQuestion, const std::function<void()>& xCommand);

    std::function<void(std::size_t)> m_RemoveRow;
    std::function<void()> m_ClearRows;
    QToolBar* m_ToolBar;
    QTableView* m_View;
};
