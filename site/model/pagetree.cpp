/*
 * Keeps the page tree: the root node holds the site, its children hold pages and theirs hold
 * sub-pages, and each node owns its children through unique_ptr. Moves detach a subtree and attach
 * it elsewhere, after the Can* checks keep it within two levels below the root. Removal also drops
 * the current node when it lies inside the removed subtree. TreeOrder lists each node before its
 * children, and Previous and NewPageName rebuild that list on every call.
 */
#include "site/model/pagetree.h"

#include <algorithm>

namespace {

// The root is level 0, pages level 1, sub-pages level 2.
constexpr int kDeepestLevel = 2; // sub-pages; the project file has no level below

void CollectTreeOrder(CPageNode& xNode, std::vector<CPageNode*>& xNodes) {
    xNodes.push_back(&xNode);
    for (std::size_t i = 0; i < xNode.ChildCount(); ++i)
        CollectTreeOrder(*xNode.Child(i), xNodes);
}

} // namespace

int CPageNode::Level() const {
    return m_Parent ? m_Parent->Level() + 1 : 0;
}

std::size_t CPageNode::Index() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<CPageNode>& node) { return node.get() == this; });
    return static_cast<std::size_t>(found - siblings.begin());
}

const std::string& CPageNode::Text() const {
    return m_Site ? m_Site->Title : m_Page->Title;
}

bool CPageNode::Contains(const CPageNode* xNode) const {
    // Walks up from xNode, so a node contains itself.
    for (; xNode; xNode = xNode->m_Parent)
        if (xNode == this) return true;
    return false;
}

CWebSite* CPageTree::GetWebSite() const {
    return m_Root ? m_Root->WebSite() : nullptr;
}

bool CPageTree::HasPages() const {
    return m_Root && m_Root->ChildCount() > 0;
}

CPageNode& CPageTree::SetSite(std::unique_ptr<CWebSite> xSite) {
    Clear();
    m_Root = std::make_unique<CPageNode>();
    m_Root->m_Site = std::move(xSite);
    return *m_Root;
}

void CPageTree::Clear() {
    m_CurrentNode = nullptr;
    m_Root.reset();
}

CPageNode* CPageTree::AddPage(CPageNode& xParent, std::unique_ptr<CWebPage> xPage) {
    // Refused under a sub-page; the new page is then destroyed with the parameter.
    if (xParent.Level() >= kDeepestLevel) return nullptr;
    auto node = std::make_unique<CPageNode>();
    node->m_Page = std::move(xPage);
    CPageNode* added = node.get();
    Attach(std::move(node), xParent, xParent.ChildCount());
    return added;
}

void CPageTree::RemovePage(CPageNode& xNode) {
    if (!xNode.m_Parent) return;
    if (xNode.Contains(m_CurrentNode)) m_CurrentNode = nullptr;
    // The detached subtree is destroyed when the returned pointer is dropped.
    Detach(xNode);
}

bool CPageTree::MoveToFirstChild(CPageNode& xNode, CPageNode& xTarget) {
    if (!CanMoveBelow(xNode, xTarget)) return false;
    Attach(Detach(xNode), xTarget, 0);
    return true;
}

bool CPageTree::MoveBefore(CPageNode& xNode, CPageNode& xTarget) {
    if (!CanMoveBeside(xNode, xTarget)) return false;
    std::unique_ptr<CPageNode> moved = Detach(xNode);
    // The target's index is read after the detach. With siblings A, B, C, moving A before C
    // detaches A, leaving C at 1, so A lands between B and C; an index taken before the detach
    // would have put A last.
    Attach(std::move(moved), *xTarget.m_Parent, xTarget.Index());
    return true;
}

bool CPageTree::MoveAfter(CPageNode& xNode, CPageNode& xTarget) {
    if (!CanMoveBeside(xNode, xTarget)) return false;
    std::unique_ptr<CPageNode> moved = Detach(xNode);
    Attach(std::move(moved), *xTarget.m_Parent, xTarget.Index() + 1);
    return true;
}

std::vector<CPageNode*> CPageTree::TreeOrder() const {
    std::vector<CPageNode*> nodes;
    if (m_Root) CollectTreeOrder(*m_Root, nodes);
    return nodes;
}

CPageNode* CPageTree::Previous(const CPageNode& xNode) const {
    const std::vector<CPageNode*> nodes = TreeOrder();
    const auto found = std::find(nodes.begin(), nodes.end(), &xNode);
    // Null for the first node in tree order, which is the root, and for a node not in the tree.
    return (found == nodes.end() || found == nodes.begin()) ? nullptr : *(found - 1);
}

std::string CPageTree::NewPageName(const std::string& xBase) const {
    const std::vector<CPageNode*> nodes = TreeOrder();
    auto taken = [&](const std::string& xName) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const CPageNode* node) { return node->Text() == xName; });
    };
    std::string name = xBase;
    // Example: with "Page" and "Page_1" taken, the base "Page" gives "Page_2"; the site title
    // counts as taken too.
    for (int n = 1; taken(name); ++n)
        name = xBase + "_" + std::to_string(n);
    return name;
}

CPageNode* CPageTree::GetCurrentPageNode() {
    // When no node is current and the root has pages, falls back to the first page and keeps it as
    // current.
    if (!m_CurrentNode && m_Root && m_Root->ChildCount() > 0) m_CurrentNode = m_Root->Child(0);
    return m_CurrentNode;
}

std::unique_ptr<CPageNode> CPageTree::Detach(CPageNode& xNode) {
    auto& siblings = xNode.m_Parent->m_Children;
    auto position = siblings.begin() + static_cast<std::ptrdiff_t>(xNode.Index());
    std::unique_ptr<CPageNode> node = std::move(*position);
    siblings.erase(position);
    node->m_Parent = nullptr;
    return node;
}

void CPageTree::Attach(std::unique_ptr<CPageNode> xNode, CPageNode& xParent, std::size_t xIndex) {
    xNode->m_Parent = &xParent;
    xParent.m_Children.insert(xParent.m_Children.begin() + static_cast<std::ptrdiff_t>(xIndex),
                              std::move(xNode));
}

bool CPageTree::CanMoveBeside(const CPageNode& xNode, const CPageNode& xTarget) {
    return &xNode != &xTarget && xTarget.m_Parent && CanMoveBelow(xNode, *xTarget.m_Parent);
}

bool CPageTree::CanMoveBelow(const CPageNode& xNode, const CPageNode& xParent) {
    // Given the depth limit, a movable node has at most one level below it. Example: a page with
    // sub-pages fits under the root (0+1+1=2) but not under another page (1+1+1=3). Contains stops
    // a move into the node's own subtree.
    const int height = xNode.ChildCount() > 0 ? 1 : 0;
    return xNode.m_Parent && !xNode.Contains(&xParent) && xParent.Level() + 1 + height <= kDeepestLevel;
}
