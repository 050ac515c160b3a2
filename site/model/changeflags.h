#pragma once
/// The change flags that each site-wide table keeps.

/// m_Modified: changed since the project was last loaded or saved.
/// m_Changed: changed since the project state last took the flags over.
struct CChangeFlags {
    bool m_Modified = false;
    bool m_Changed = false;

    /// Sets both flags; every change of a table calls it.
    void MarkChanged() { m_Modified = m_Changed = true; }
};
