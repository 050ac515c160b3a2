#pragma once
/// What the site-wide tables share: the ordered rows with their change flags.

#include "site/model/changeflags.h"

#include <cstddef>
#include <utility>
#include <vector>

/// Rows in the order of display and of the section. Every change but Empty sets both
/// change flags.
template <class TRow> class CTableRows : public CChangeFlags {
public:
    using const_iterator = typename std::vector<TRow>::const_iterator;

    std::size_t Count() const { return m_Rows.size(); }
    const TRow& Row(std::size_t xRow) const { return m_Rows.at(xRow); }
    const_iterator begin() const { return m_Rows.begin(); }
    const_iterator end() const { return m_Rows.end(); }

    /// Removes a row; an index beyond the table changes nothing.
    void RemoveRow(std::size_t xRow) {
        if (xRow >= m_Rows.size()) return;
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(xRow));
        MarkChanged();
    }
    /// Removes all rows as a user's command.
    void ClearRows() {
        m_Rows.clear();
        MarkChanged();
    }
    /// Removes all rows when a project is closed; sets no flag.
    void Empty() { m_Rows.clear(); }

protected:
    /// Appends a row and sets both flags.
    void AppendRow(TRow xRow) {
        m_Rows.push_back(std::move(xRow));
        MarkChanged();
    }

    std::vector<TRow> m_Rows;
};
