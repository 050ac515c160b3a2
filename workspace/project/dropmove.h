#pragma once
/// Moving a page by dragging it in the page tree: where the drop lands decides the move, and
/// the move happens on the drop only.

#include "site/program/userdialogs.h"
#include "workspace/project/openproject.h"

/// Where the mouse was over the target node when the page was dropped.
enum class EDropPosition {
    OnItem,     ///< over the node itself
    AboveItem,  ///< on the upper edge of the node
    BelowItem,  ///< on the lower edge of the node
    OnViewport, ///< on the free space below the last node
};

/// The move a drop asks for.
enum class EDropMove { None, FirstChild, Before, After };

/// A move and the node it is relative to.
struct RDropDecision {
    EDropMove Move = EDropMove::None;
    CPageNode* Target = nullptr;
};

/// The move that dropping a page at xPosition of xTarget asks for (xTarget null: no node under
/// the mouse). On the root or a main page: first child; above a page: before it; below a page:
/// after it; below the root: first main page; on the free space: after the last main page.
/// Whether the tree allows the move is not decided here.
RDropDecision DecideDrop(const CPageTree& xPages, CPageNode* xTarget, EDropPosition xPosition);

/// True when the tree takes the move xDecision of the page xDragged.
bool DropAllowed(const CPageNode& xDragged, const RDropDecision& xDecision);

/// Moves the page xDragged as the drop asks and selects it. False, with nothing changed and no
/// flag set, when there is no move, when the tree refuses it (a third level, a move into the
/// page's own sub-pages, beside the root), when the page stays where it was, or while a generation run is
/// under way.
bool MoveByDrop(COpenProject& xOpen, CPageNode& xDragged, CPageNode* xTarget, EDropPosition xPosition,
                CUserDialogsAbs& xDialogs);
