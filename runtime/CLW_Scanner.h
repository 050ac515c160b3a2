#pragma once
/// The composite scanner of one look-ahead state: the single scanners that state needs,
/// tried at the cursor in a fixed order (included scanner, ignorable text, end of input,
/// run-time tokens, expected literals, regular expressions).

#include "runtime/CLW_DynamicScanner.h"
#include "runtime/CLW_IdSet.h"
#include "runtime/CLW_IgnoreScanner.h"
#include "runtime/CLW_InputId.h"
#include "runtime/CLW_LiteralScanner.h"
#include "runtime/CLW_RegexScanner.h"

namespace loom {

/// Composite scanner; points to single scanners that the parser owns.
template <class C> class CLW_Scanner {
public:
    CLW_Scanner(CLW_IgnoreScanner<C>* xIgnore, CLW_LiteralScanner<C>* xLiteral, CLW_RegexScanner<C>* xRegex,
                int xInclusionValue, bool xRunLiteralScan, bool xWordBoundary, int xOptions)
        : m_Ignore(xIgnore), m_Literal(xLiteral), m_Regex(xRegex), m_InclusionValue(xInclusionValue),
          m_RunLiteralScan(xRunLiteralScan), m_Options(xOptions), m_WordBoundary(xWordBoundary) {}

    /// Adds a token id expected in this state.
    void AddExpected(int xId) { m_Expected.Insert(xId); }
    /// Adds a placeholder id whose run-time texts may come in this state.
    void AddDynamicToken(int xId) { m_DynamicIds.Insert(xId); }

    /// What a series of scans at one position shares: the inclusion value reported (-1 at
    /// first), the ignore scanner run last (null at first), the run-time scanner (null when it
    /// holds no texts), the placeholders tried (empty at first) and the input scanned (none
    /// outside a parse), whose long runs the expression scanners remember.
    struct RSeries {
        int inclusion = -1;
        CLW_IgnoreScanner<C>* lastIgnore = nullptr;
        CLW_DynamicScanner<C>* dynamic = nullptr;
        CLW_IdSet triedDynamic;
        CLW_InputId input;
    };

    /// Scans at xMatch.m_Begin (a record reset there) up to the input end xEnd; answers
    /// whether xMatch holds a match. xBestKind is the kind of the best candidate of the
    /// series so far (tkNone when there is none), and the end of input is recognized only
    /// without one.
    bool Scan(CLW_Match<C>& xMatch, const C* xEnd, eTokenKind xBestKind, RSeries& xSeries) {
        CLW_IgnoreScanner<C>* const entryIgnore = xSeries.lastIgnore;
        if ((m_Included || m_Ignore) && ScanIncludedOrIgnorable(xMatch, xEnd, xSeries)) return true;
        if (xBestKind == tkNone && xMatch.m_Begin == xEnd) {
            SetEofMatch(xMatch);
            return true;
        }
        if (xSeries.dynamic)
            ScanDynamic(xMatch, xEnd, xSeries.lastIgnore == nullptr || xSeries.lastIgnore != entryIgnore,
                        xSeries);
        if (xMatch.m_Matched) return true;
        if (m_Literal) {
            if (m_RunLiteralScan)
                m_Literal->CLW_LiteralScanner<C>::Scan(xMatch, xEnd, m_WordBoundary);
            else
                ScanExpectedLiteral(xMatch, xEnd);
        }
        if (m_Regex) m_Regex->Scan(xMatch, xEnd, xSeries.input);
        return xMatch.m_Matched;
    }

    CLW_IgnoreScanner<C>* m_Ignore;    ///< not owned; may be null
    CLW_LiteralScanner<C>* m_Literal;  ///< not owned; may be null
    CLW_RegexScanner<C>* m_Regex;      ///< not owned; may be null
    CLW_Scanner* m_Included = nullptr; ///< included composite scanner; the set-up builds none
    int m_InclusionValue;              ///< reported when the included scanner found the token
    CLW_IdSet m_Expected;              ///< ids of the tokens expected in this state
    CLW_IdSet m_DynamicIds;            ///< placeholder ids allowed in this state
    bool m_RunLiteralScan;             ///< every literal of m_Literal, not only the expected ones
    int m_Options;                     ///< option word; the scan does not consult it
    bool m_WordBoundary;               ///< word test of the literal and run-time scans

private:
    /// The included scanner, then this state's ignore scanner with the included scanner after
    /// each move; whether the included scanner found the token.
    bool ScanIncludedOrIgnorable(CLW_Match<C>& xMatch, const C* xEnd, RSeries& xSeries) {
        if (xSeries.inclusion == -1 && ScanIncluded(xMatch, xEnd, xSeries)) return true;
        while (SkipIgnorable(xMatch, xEnd, xSeries.lastIgnore)) {
            if (ScanIncluded(xMatch, xEnd, xSeries)) return true;
        }
        return false;
    }

    /// The included scanner's scan; a token other than the end of input reports the
    /// inclusion value.
    bool ScanIncluded(CLW_Match<C>& xMatch, const C* xEnd, RSeries& xSeries) {
        if (!m_Included || m_Included == this) return false;
        if (!m_Included->Scan(xMatch, xEnd, tkNone, xSeries)) return false;
        if (xMatch.m_Kind == tkEof) return false;
        xSeries.inclusion = m_InclusionValue;
        return true;
    }

    /// Runs this state's ignore scanner once per series; answers whether it moved.
    bool SkipIgnorable(CLW_Match<C>& xMatch, const C* xEnd, CLW_IgnoreScanner<C>*& xLastIgnore) {
        if (!m_Ignore || xLastIgnore == m_Ignore) return false;
        xLastIgnore = m_Ignore;
        return m_Ignore->CLW_IgnoreScanner<C>::Scan(xMatch, xEnd, false);
    }

    /// Tries each allowed placeholder once per position (xMoved: the series moved over
    /// ignorable text since the last try). A text of a placeholder that is
    /// not allowed here is dropped from the record entirely, so that it cannot pass for a
    /// candidate in the steps and scans that follow.
    void ScanDynamic(CLW_Match<C>& xMatch, const C* xEnd, bool xMoved, RSeries& xSeries) {
        if (m_DynamicIds.Empty()) return;
        if (xMoved) xSeries.triedDynamic.Clear();
        const CLW_IdSet allowed = m_DynamicIds.Without(xSeries.triedDynamic);
        if (!allowed.Empty() && xSeries.dynamic->Scan(xMatch, xEnd, m_WordBoundary) &&
            !allowed.Contains(xMatch.SymbolId())) {
            xMatch.Clear();
        }
        xSeries.triedDynamic.InsertAll(allowed);
    }

    /// The longest literal of m_Expected; it replaces a held match that is shorter, or of
    /// equal length and kind 2 or higher.
    bool ScanExpectedLiteral(CLW_Match<C>& xMatch, const C* xEnd) {
        const auto* tree = m_Literal->GetTree();
        if (!tree) return false;
        const C* cursor = xMatch.m_Begin;
        const auto* node = tree->LongestExpectedMatch(cursor, xEnd, m_WordBoundary, m_Expected);
        if (!node) return false;
        const int length = LengthOf(xMatch.m_Begin, cursor);
        if (xMatch.m_Matched &&
            (length < xMatch.m_Length || (length == xMatch.m_Length && xMatch.m_Kind <= tkLiteral))) {
            return false;
        }
        SetLiteralMatch(xMatch, node->m_Data, length);
        return true;
    }
};

} // namespace loom
