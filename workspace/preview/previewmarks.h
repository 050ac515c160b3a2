#pragma once
/// When a preview must be made again. Each of the four previews keeps its own mark, so
/// making one of them never makes another look current; a page preview belongs to the page
/// node it was made for.

#include "site/model/projectstate.h"

#include <array>
#include <cstdint>
#include <map>

/// The four places a preview goes to.
enum class EPreview {
    LayoutTab,    ///< the layout HTML editor
    LayoutViewer, ///< the layout's HTML kept for the viewer
    PageTab,      ///< the page HTML editor
    PageViewer,   ///< the page's HTML kept for the viewer
};

/// The marks of the four previews of one project.
///
/// Changes reach it through the project's flags: the project's m_Changed and the site
/// record's Modified concern every preview, a page record's Modified that page's. The marks
/// take these flags over (and clear them) whenever they are asked, so a flag that one
/// preview used up still counts for the others.
class CPreviewMarks {
public:
    /// True when xTarget must be made for xPage (null for the layout previews): it was never
    /// made, was forgotten, was made for another page, or something it shows changed since.
    bool IsStale(CProjectState& xProject, EPreview xTarget, const CPageNode* xPage);
    /// Notes that xTarget was just made for xPage. Changes flagged while it was being made
    /// count as later ones.
    void Made(EPreview xTarget, const CPageNode* xPage);
    /// Forgets a preview whose text was thrown away (its editor emptied).
    void Forget(EPreview xTarget);
    /// Takes the change flags of the project and of its records over and clears them.
    /// Anything that clears them without looking (saving the project) must call it first,
    /// or the previews would miss those changes.
    void TakeChanges(CProjectState& xProject);

private:
    struct RMark {
        bool Made = false;
        const CPageNode* Page = nullptr; ///< the page it shows; null for the layout
        std::uint64_t At = 0;            ///< the change count when it was made
    };

    std::uint64_t m_Count = 0;      ///< the number of changes taken over
    std::uint64_t m_SiteChange = 0; ///< the count at the last change every preview shows
    std::map<const CPageNode*, std::uint64_t> m_PageChanges; ///< the count at a page's last change
    std::array<RMark, 4> m_Marks;
};
