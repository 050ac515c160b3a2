/*
 * Tests moving pages in the main window's page tree by handing drops straight to the tree's model,
 * over the example project the fixture opens. Each drop first asks the model whether it would
 * accept it, then performs it, and the two answers must agree. The tree's shape, its current node
 * and expansion, and the project's modified flag show the outcome.
 */
#include "windowfixture.h"

#include <QMimeData>

namespace {

// Drops as the tree view hands them to its model: (row, parent) between nodes, (-1, node) on one.
class PageTreeDrops : public MainWindowTest {
protected:
    PageTreeDrops() { m_Window->OpenProject(Example()); }

    bool Drop(const QString& xDragged, int xRow, const QModelIndex& xParent) {
        QAbstractItemModel* model = Tree()->model();
        std::unique_ptr<QMimeData> data(model->mimeData({IndexOf(xDragged)}));
        const bool allowed = model->canDropMimeData(data.get(), Qt::MoveAction, xRow, 0, xParent);
        const bool moved = model->dropMimeData(data.get(), Qt::MoveAction, xRow, 0, xParent);
        EXPECT_EQ(allowed, moved) << xDragged.toStdString();
        return moved;
    }
};

TEST_F(PageTreeDrops, DropOnAMainPageMakesTheFirstSubPage) {
    ASSERT_TRUE(Drop("Contact", -1, IndexOf("Products")));
    EXPECT_EQ(Shape(), "0Willow Creek Bakery 1Home 1About us 2Our team 2History 1Products 2Contact ");
    EXPECT_EQ(Tree()->currentIndex(), IndexOf("Contact"));
    EXPECT_TRUE(Tree()->isExpanded(IndexOf("Products")));
    EXPECT_TRUE(Modified());
}

TEST_F(PageTreeDrops, DropBelowTheLastPageOfALevelReachesItsEnd) {
    const QModelIndex about = IndexOf("About us");
    // About us has two sub-pages, so row 2 lies past both Our team and History, and Our team
    // becomes the last.
    ASSERT_TRUE(Drop("Our team", 2, about));
    EXPECT_EQ(Shape(), "0Willow Creek Bakery 1Home 1About us 2History 2Our team 1Products 1Contact ");
    // The root now has four children (Home, About us, Products, Contact), so row 4 lies past all
    // of them and Home moves to the end.
    ASSERT_TRUE(Drop("Home", 4, IndexOf("Willow Creek Bakery")));
    EXPECT_EQ(Shape(), "0Willow Creek Bakery 1About us 2History 2Our team 1Products 1Contact 1Home ");
}

TEST_F(PageTreeDrops, RefusedDropsChangeNothingAndSetNoFlag) {
    EXPECT_FALSE(Drop("About us", -1, IndexOf("Products"))); // a main page with sub-pages
    EXPECT_FALSE(Drop("Home", -1, IndexOf("History")));      // below a sub-page
    EXPECT_FALSE(Drop("Home", 0, QModelIndex()));            // before the root
    EXPECT_EQ(Shape(), "0Willow Creek Bakery 1Home 1About us 2Our team 2History 1Products 1Contact ");
    EXPECT_FALSE(Modified());
}

} // namespace
