/*
 * Turns a drop into a move relative to a node (DecideDrop), checks it against the tree's rules
 * (DropAllowed) and carries it out (MoveByDrop). MoveByDrop decides again from the same inputs and
 * refuses during a run. It reports a change only when the page ends up under another parent or at
 * another index.
 */
#include "workspace/project/dropmove.h"

namespace {

bool ApplyMove(CPageTree& xPages, CPageNode& xDragged, const RDropDecision& xDecision) {
    switch (xDecision.Move) {
    case EDropMove::FirstChild:
        return xPages.MoveToFirstChild(xDragged, *xDecision.Target);
    case EDropMove::Before:
        return xPages.MoveBefore(xDragged, *xDecision.Target);
    case EDropMove::After:
        return xPages.MoveAfter(xDragged, *xDecision.Target);
    case EDropMove::None:
        break;
    }
    return false;
}

} // namespace

RDropDecision DecideDrop(const CPageTree& xPages, CPageNode* xTarget, EDropPosition xPosition) {
    CPageNode* root = xPages.Root();
    if (xPosition == EDropPosition::OnViewport) {
        if (!root || root->ChildCount() == 0) return {};
        // A drop on the free space targets the root's last child, so the page goes after the last
        // main page. With no root or no main pages there is no move.
        return {EDropMove::After, root->Child(root->ChildCount() - 1)};
    }
    if (!xTarget) return {};
    const bool isRoot = xTarget == root;
    switch (xPosition) {
    case EDropPosition::OnItem:
        // A drop on a node deeper than level 1 asks for no move, so no page gets a child at that
        // depth.
        if (xTarget->Level() <= 1) return {EDropMove::FirstChild, xTarget};
        break;
    case EDropPosition::AboveItem:
        if (!isRoot) return {EDropMove::Before, xTarget};
        break;
    case EDropPosition::BelowItem:
        // Below the root there is no place beside it, so the page becomes the first main page
        // instead.
        return {isRoot ? EDropMove::FirstChild : EDropMove::After, xTarget};
    case EDropPosition::OnViewport:
        break;
    }
    return {};
}

bool DropAllowed(const CPageNode& xDragged, const RDropDecision& xDecision) {
    switch (xDecision.Move) {
    case EDropMove::FirstChild:
        return CPageTree::CanMoveBelow(xDragged, *xDecision.Target);
    case EDropMove::Before:
    case EDropMove::After:
        return CPageTree::CanMoveBeside(xDragged, *xDecision.Target);
    case EDropMove::None:
        break;
    }
    return false;
}

bool MoveByDrop(COpenProject& xOpen, CPageNode& xDragged, CPageNode* xTarget, EDropPosition xPosition,
                CUserDialogsAbs& xDialogs) {
    const RDropDecision decision = DecideDrop(xOpen.m_Project.m_Pages, xTarget, xPosition);
    if (decision.Move == EDropMove::None || xOpen.RefuseWhileRunning(xDialogs)) return false;
    const CPageNode* parent = xDragged.Parent();
    const std::size_t index = xDragged.Index();
    if (!ApplyMove(xOpen.m_Project.m_Pages, xDragged, decision)) return false;
    // A page dropped where it stood has not moved.
    if (xDragged.Parent() == parent && xDragged.Index() == index) return false;
    xOpen.Select(&xDragged);
    xOpen.m_Project.SetModified();
    return true;
}
