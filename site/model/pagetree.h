#pragma once
/// The page tree of a project: a root holding the site record, main pages below it and
/// sub-pages below those. There is no deeper level, since the project file stores none.

#include "site/model/webpage.h"
#include "site/model/website.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// One node of the page tree; it owns its record and its children.
class CPageNode {
public:
    /// 0 for the root, 1 for a main page, 2 for a sub-page.
    int Level() const;
    /// The parent node; null for the root.
    CPageNode* Parent() const { return m_Parent; }
    std::size_t ChildCount() const { return m_Children.size(); }
    CPageNode* Child(std::size_t xIndex) const { return m_Children.at(xIndex).get(); }
    /// Position among the parent's children; 0 for the root.
    std::size_t Index() const;
    /// The site record of the root; null for a page.
    CWebSite* WebSite() const { return m_Site.get(); }
    /// The page record of a page; null for the root.
    CWebPage* WebPage() const { return m_Page.get(); }
    /// The title of the node's record, shown as the node's text.
    const std::string& Text() const;
    /// True when xNode is this node or lies below it.
    bool Contains(const CPageNode* xNode) const;

private:
    friend class CPageTree;

    CPageNode* m_Parent = nullptr;
    std::unique_ptr<CWebSite> m_Site;
    std::unique_ptr<CWebPage> m_Page;
    std::vector<std::unique_ptr<CPageNode>> m_Children;
};

/// The tree of a project, empty until it gets a site. Changes that would put a page
/// below a sub-page are refused.
class CPageTree {
public:
    /// The root node; null while the tree is empty.
    CPageNode* Root() const { return m_Root.get(); }
    /// The site record of the root; null while the tree is empty.
    CWebSite* GetWebSite() const;
    /// True when there is a site with at least one page.
    bool HasPages() const;

    /// Replaces the whole tree by a root holding the site.
    CPageNode& SetSite(std::unique_ptr<CWebSite> xSite);
    /// Deletes every node with its record.
    void Clear();
    /// Appends a page as the last child of xParent; null, and the page is not taken, when
    /// xParent is a sub-page.
    CPageNode* AddPage(CPageNode& xParent, std::unique_ptr<CWebPage> xPage);
    /// Deletes a page node with its sub-pages; the root is not removed this way.
    void RemovePage(CPageNode& xNode);
    /// Moves a page to be the first child of xTarget. False, and nothing moves, when the
    /// move would leave a page below a sub-page or put a node into its own subtree.
    bool MoveToFirstChild(CPageNode& xNode, CPageNode& xTarget);
    /// Moves a page to stand right before xTarget, as its sibling; refused as above and
    /// when xTarget is the root.
    bool MoveBefore(CPageNode& xNode, CPageNode& xTarget);
    /// Moves a page to stand right after xTarget, as its sibling; refused as MoveBefore.
    /// After the last page of a level is the place no other move reaches.
    bool MoveAfter(CPageNode& xNode, CPageNode& xTarget);

    /// True when the page xNode, with its sub-pages, may become a child of xParent.
    static bool CanMoveBelow(const CPageNode& xNode, const CPageNode& xParent);
    /// True when the page xNode, with its sub-pages, may become a sibling of xTarget.
    static bool CanMoveBeside(const CPageNode& xNode, const CPageNode& xTarget);

    /// Every node in tree order: the root, each main page followed by its sub-pages.
    std::vector<CPageNode*> TreeOrder() const;
    /// The node before xNode in tree order; null for the root.
    CPageNode* Previous(const CPageNode& xNode) const;
    /// xBase, or xBase + "_" + n with the smallest n from 1 that no node's text equals.
    std::string NewPageName(const std::string& xBase) const;

    /// The page selected last; when none is remembered, the first main page, which is
    /// then remembered.
    CPageNode* GetCurrentPageNode();
    /// Remembers the page selected last.
    void SetCurrentPageNode(CPageNode* xNode) { m_CurrentNode = xNode; }

private:
    /// Takes a page node out of its parent.
    std::unique_ptr<CPageNode> Detach(CPageNode& xNode);
    /// Puts a detached node into xParent at xIndex.
    static void Attach(std::unique_ptr<CPageNode> xNode, CPageNode& xParent, std::size_t xIndex);

    std::unique_ptr<CPageNode> m_Root;
    CPageNode* m_CurrentNode = nullptr;
};
