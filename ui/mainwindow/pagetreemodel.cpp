/*
 * Exposes the page tree as a one-column Qt model whose indexes point straight at the CPageNode
 * objects, with the root as the only top-level row. A drag carries a page as its position in
 * TreeOrder under a private MIME type. On drop that position is looked up again and the view's row
 * and parent become a target. The workspace then decides and performs the move inside a model
 * reset.
 */
#include "ui/mainwindow/pagetreemodel.h"

#include "ui/platform/encoding.h"

#include <QMimeData>
#include <algorithm>
#include <vector>

namespace {

// The only format that mimeTypes offers and DraggedPage accepts, so data of any other format is
// never dropped.
const char* const kPageMime = "application/x-quillmark-page";

CPageTree& Pages(COpenProject& xOpen) {
    return xOpen.m_Project.m_Pages;
}

} // namespace

CPageTreeModel::CPageTreeModel(COpenProject& xOpen, CUserDialogsAbs& xDialogs, QObject* xpParent)
    : QAbstractItemModel(xpParent), m_Open(xOpen), m_Dialogs(xDialogs) {}

CPageNode* CPageTreeModel::NodeOf(const QModelIndex& xIndex) {
    return xIndex.isValid() ? static_cast<CPageNode*>(xIndex.internalPointer()) : nullptr;
}

QModelIndex CPageTreeModel::IndexOf(const CPageNode* xNode) const {
    if (!xNode) return {};
    // For the view to stay consistent, this row has to equal the row that index() gives the same
    // node under its parent.
    return createIndex(static_cast<int>(xNode->Index()), 0, const_cast<CPageNode*>(xNode));
}

void CPageTreeModel::Reload() {
    // An empty reset makes views drop every index and ask again, since the model holds no copy of
    // the tree.
    beginResetModel();
    endResetModel();
}

void CPageTreeModel::TitleChanged(const CPageNode* xNode) {
    const QModelIndex index = IndexOf(xNode);
    if (index.isValid()) emit dataChanged(index, index, {Qt::DisplayRole});
}

int CPageTreeModel::ChildCount(const CPageNode* xNode) const {
    if (xNode) return static_cast<int>(xNode->ChildCount());
    // An invalid parent stands for the top level: one row for the root, none when the tree has no
    // root.
    return Pages(m_Open).Root() ? 1 : 0;
}

QModelIndex CPageTreeModel::index(int xRow, int xColumn, const QModelIndex& xParent) const {
    const CPageNode* parent = NodeOf(xParent);
    if (xColumn != 0 || xRow < 0 || xRow >= ChildCount(parent)) return {};
    CPageNode* node = parent ? parent->Child(static_cast<std::size_t>(xRow)) : Pages(m_Open).Root();
    return createIndex(xRow, 0, node);
}

QModelIndex CPageTreeModel::parent(const QModelIndex& xIndex) const {
    const CPageNode* node = NodeOf(xIndex);
    return node ? IndexOf(node->Parent()) : QModelIndex();
}

int CPageTreeModel::rowCount(const QModelIndex& xParent) const {
    if (xParent.column() > 0) return 0;
    return ChildCount(NodeOf(xParent));
}

int CPageTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant CPageTreeModel::data(const QModelIndex& xIndex, int xRole) const {
    const CPageNode* node = NodeOf(xIndex);
    if (!node || xRole != Qt::DisplayRole) return {};
    return FromCp1252(node->Text());
}

Qt::ItemFlags CPageTreeModel::flags(const QModelIndex& xIndex) const {
    const CPageNode* node = NodeOf(xIndex);
    // The invalid index, the free space around the nodes, only accepts drops, so a drop below the
    // tree still reaches dropMimeData.
    if (!node) return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (node->WebPage()) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

Qt::DropActions CPageTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList CPageTreeModel::mimeTypes() const {
    return {kPageMime};
}

// A drag carries the page's place in tree order; the drop finds it again in the same tree.
QMimeData* CPageTreeModel::mimeData(const QModelIndexList& xIndexes) const {
    // Only the first selected index travels, written as decimal text; a node absent from TreeOrder
    // would be written as order.size(), which DraggedPage rejects.
    if (xIndexes.isEmpty() || !NodeOf(xIndexes.first())) return nullptr;
    const std::vector<CPageNode*> order = Pages(m_Open).TreeOrder();
    const auto found = std::find(order.begin(), order.end(), NodeOf(xIndexes.first()));
    auto* data = new QMimeData;
    data->setData(kPageMime, QByteArray::number(static_cast<qlonglong>(found - order.begin())));
    return data;
}

CPageNode* CPageTreeModel::DraggedPage(const QMimeData* xpData) const {
    if (!xpData || !xpData->hasFormat(kPageMime)) return nullptr;
    bool ok = false;
    const qlonglong place = xpData->data(kPageMime).toLongLong(&ok);
    const std::vector<CPageNode*> order = Pages(m_Open).TreeOrder();
    // Text that is not a number, or a place outside the current TreeOrder, gives null, and so does
    // a node that is not a page.
    if (!ok || place < 0 || place >= static_cast<qlonglong>(order.size())) return nullptr;
    CPageNode* node = order[static_cast<std::size_t>(place)];
    return node->WebPage() ? node : nullptr;
}

// The view reports a drop on a node as (-1, node), one between nodes as (row, parent), and one on
// the free space below the tree as (-1, nothing).
std::pair<CPageNode*, EDropPosition> CPageTreeModel::DropPlace(int xRow, const QModelIndex& xParent) const {
    CPageNode* parent = NodeOf(xParent);
    // With no parent node, the drop fell on the empty viewport.
    if (xRow < 0) return {parent, parent ? EDropPosition::OnItem : EDropPosition::OnViewport};
    const int count = ChildCount(parent);
    auto child = [&](int xAt) { return NodeOf(index(xAt, 0, xParent)); };
    if (xRow < count) return {child(xRow), EDropPosition::AboveItem};
    // Past the last child, the drop lands below that child: row 3 under 3 children lands below
    // child 2. Under a parent without children, it lands on the parent itself.
    return {count > 0 ? child(count - 1) : parent,
            count > 0 ? EDropPosition::BelowItem : EDropPosition::OnItem};
}

bool CPageTreeModel::canDropMimeData(const QMimeData* xpData, Qt::DropAction xAction, int xRow, int,
                                     const QModelIndex& xParent) const {
    const CPageNode* dragged = DraggedPage(xpData);
    if (xAction != Qt::MoveAction || !dragged) return false;
    const auto [target, position] = DropPlace(xRow, xParent);
    // This only asks whether the drop is allowed; the move itself happens in dropMimeData.
    return DropAllowed(*dragged, DecideDrop(Pages(m_Open), target, position));
}

bool CPageTreeModel::dropMimeData(const QMimeData* xpData, Qt::DropAction xAction, int xRow, int,
                                  const QModelIndex& xParent) {
    CPageNode* dragged = DraggedPage(xpData);
    if (xAction != Qt::MoveAction || !dragged) return false;
    const auto [target, position] = DropPlace(xRow, xParent);
    // The reset wraps the move because MoveByDrop may change the tree's shape and so every index
    // the view holds; it runs even when the move is refused.
    beginResetModel();
    const bool moved = MoveByDrop(m_Open, *dragged, target, position, m_Dialogs);
    endResetModel();
    if (m_Moved) m_Moved(moved ? dragged : nullptr);
    return moved;
}
