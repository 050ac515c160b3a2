/*
 * Checks CTabVeto and CSelectionVeto, which ask a predicate before the current tab or tree item
 * changes. On refusal the previous tab or item is put back without emitting Changed; on approval
 * the change stands and Changed is emitted once. For the tree the refusal has to hold the
 * selection as well as the current item, including against the selection a mouse click makes after
 * changing the current item.
 */
#include "ui/platform/vetoes.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

/// Fills xModel with "root", "first" and "second" and sets it on xTree with "root" current.
void FillTree(QStandardItemModel& xModel, QTreeView& xTree) {
    for (const char* name : {"root", "first", "second"})
        xModel.appendRow(new QStandardItem(name));
    xTree.setModel(&xModel);
    // Starting with "root" current gives a refusal something to restore.
    xTree.setCurrentIndex(xModel.index(0, 0));
}

TEST(VetoesTest, ARefusedTabChangePutsThePreviousTabBackSilently) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, "a");
    tabs.addTab(new QWidget, "b");
    tabs.addTab(new QWidget, "c");
    bool allow = false;
    std::vector<std::pair<int, int>> asked;
    // The predicate receives the old and the new tab index, and each question is recorded.
    auto* veto = new CTabVeto(&tabs, [&](int from, int to) {
        asked.emplace_back(from, to);
        return allow;
    });
    QSignalSpy changed(veto, &CTabVeto::Changed);

    tabs.setCurrentIndex(2);
    // Refused: tab 0 is back and no Changed was emitted.
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    allow = true;
    tabs.setCurrentIndex(1);
    EXPECT_EQ(tabs.currentIndex(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    // Both questions start from 0, because the refused change never moved the current tab.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));
}

TEST(VetoesTest, ARefusedSelectionChangeKeepsThePreviousItemCurrent) {
    QStandardItemModel model;
    QTreeView tree;
    FillTree(model, tree);
    bool allow = false;
    auto* veto = new CSelectionVeto(&tree, [&](const QModelIndex&, const QModelIndex&) { return allow; });
    QSignalSpy changed(veto, &CSelectionVeto::Changed);

    tree.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(tree.currentIndex(), model.index(0, 0));
    // The refusal restores the selection as well as the current index.
    EXPECT_TRUE(tree.selectionModel()->isSelected(model.index(0, 0)));
    EXPECT_FALSE(tree.selectionModel()->isSelected(model.index(2, 0)));
    EXPECT_EQ(changed.count(), 0);

    allow = true;
    tree.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(tree.currentIndex(), model.index(1, 0));
    ASSERT_EQ(changed.count(), 1);
    // Changed carries the new index first and the previous one second.
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), model.index(1, 0));
    EXPECT_EQ(changed[0][1].value<QModelIndex>(), model.index(0, 0));
}

// A mouse press makes the clicked item current before it selects it: the refusal must win over
// the selection that follows.
TEST(VetoesTest, ARefusedClickLeavesThePreviousItemSelected) {
    QStandardItemModel model;
    QTreeView tree;
    FillTree(model, tree);
    // Shown and exposed so that visualRect gives real positions for the clicks.
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    int asked = 0;
    // Refuses only the first question: ++asked > 1 is false at 1 and true from 2.
    new CSelectionVeto(&tree, [&](const QModelIndex&, const QModelIndex&) { return ++asked > 1; });

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(model.index(2, 0)).center());
    // Lets any queued handling of the click finish before checking.
    QCoreApplication::processEvents();
    // Asked only once: putting "root" back must not ask again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tree.currentIndex(), model.index(0, 0));
    // Only "root" stays selected, so the selection that follows the click did not stick.
    EXPECT_EQ(tree.selectionModel()->selectedRows(), QModelIndexList{model.index(0, 0)});

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(model.index(1, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.currentIndex(), model.index(1, 0));
    // The second click is asked about a second time and allowed.
    EXPECT_EQ(tree.selectionModel()->selectedRows(), QModelIndexList{model.index(1, 0)});
}

} // namespace
