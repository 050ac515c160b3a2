#pragma once
/// The page tree of the open project as a Qt item model: the root with the site's title, main
/// pages below it, sub-pages below those. Pages are moved by dragging them within the tree; a
/// drop moves a page only as the workspace's drop rules allow.

#include "ui/platform/windowdialogs.h"
#include "workspace/project/dropmove.h"
#include "workspace/project/openproject.h"

#include <QAbstractItemModel>
#include <functional>

/// One column of node titles over COpenProject's page tree.
class CPageTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    /// The tree of xOpen; drops that are refused say why through xDialogs.
    CPageTreeModel(COpenProject& xOpen, CUserDialogsAbs& xDialogs, QObject* xpParent = nullptr);

    /// The node of xIndex; null for an invalid index.
    static CPageNode* NodeOf(const QModelIndex& xIndex);
    /// The index of xNode; invalid for null.
    QModelIndex IndexOf(const CPageNode* xNode) const;
    /// Shows the tree anew after it was changed in whole or in part.
    void Reload();
    /// Shows the new title of xNode.
    void TitleChanged(const CPageNode* xNode);
    /// Called after every drop with the moved page, or null when nothing moved; the tree was
    /// shown anew either way.
    void OnMoved(std::function<void(CPageNode*)> xMoved) { m_Moved = std::move(xMoved); }

    QModelIndex index(int xRow, int xColumn, const QModelIndex& xParent = {}) const override;
    QModelIndex parent(const QModelIndex& xIndex) const override;
    int rowCount(const QModelIndex& xParent = {}) const override;
    int columnCount(const QModelIndex& xParent = {}) const override;
    QVariant data(const QModelIndex& xIndex, int xRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& xIndex) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& xIndexes) const override;
    bool canDropMimeData(const QMimeData* xpData, Qt::DropAction xAction, int xRow, int xColumn,
                         const QModelIndex& xParent) const override;
    bool dropMimeData(const QMimeData* xpData, Qt::DropAction xAction, int xRow, int xColumn,
                      const QModelIndex& xParent) override;

private:
    /// The children of xNode, or the one root for null.
    int ChildCount(const CPageNode* xNode) const;
    /// The page a drag carries; null when it is not one of this tree's.
    CPageNode* DraggedPage(const QMimeData* xpData) const;
    /// Where a drop at (xRow, xParent), as the view reports it, lands.
    std::pair<CPageNode*, EDropPosition> DropPlace(int xRow, const QModelIndex& xParent) const;

    COpenProject& m_Open;
    CUserDialogsAbs& m_Dialogs;
    std::function<void(CPageNode*)> m_Moved;
};
