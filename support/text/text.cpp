/*
 * Runs each small string utility through TraceGuard, so its entry is traced and any exception
 * leaving it is logged before it is rethrown. ExtractNext walks a text piece by piece through the
 * position the caller keeps. ReplaceAll and ReplaceFirst are ReplaceNTimes with fixed counts.
 */
#include "text.h"

#include "support/trace/guard.h"

#include <algorithm>
#include <climits>
#include <cstdio>

std::string StripQuotes(const std::string& xText) {
    return TraceGuard("utltext: StripQuotes", [&] {
        bool quoted = xText.size() >= 2 && (xText.front() == '"' || xText.front() == '\'') &&
                      xText.back() == xText.front();
        return quoted ? xText.substr(1, xText.size() - 2) : xText;
    });
}

bool ContainsLineBreak(const std::string& xText) {
    return TraceGuard("utltext: ContainsLineBreak", [&] { return xText.find('\n') != std::string::npos; });
}

bool ExtractNext(const std::string& xText, unsigned& xPos, const std::string& xDelimiter, std::string& xPiece,
                 bool& xFound) {
    return TraceGuard("utltext: ExtractNext", [&] {
        // NoPosition lies past the end of any text, so a call after the last piece lands here. A
        // delimiter at the very end moves xPos to the size and also ends here, so no empty last
        // piece follows it.
        if (xPos >= xText.size()) {
            xPiece.clear();
            xPos = NoPosition;
            xFound = false;
            return false;
        }
        std::size_t at = xDelimiter.empty() ? std::string::npos : xText.find(xDelimiter, xPos);
        xFound = at != std::string::npos;
        if (xFound) {
            xPiece = xText.substr(xPos, at - xPos);
            xPos = static_cast<unsigned>(at + xDelimiter.size());
        } else {
            xPiece = xText.substr(xPos);
            xPos = NoPosition;
        }
        return true;
    });
}

int ReplaceNTimes(std::string& xText, const std::string& xSearch, const std::string& xReplacement, int xN) {
    return TraceGuard("utltext: ReplaceNTimes", [&] {
        if (xN <= 0 || xSearch.empty()) return 0;
        std::size_t at = xText.find(xSearch);
        if (at == std::string::npos) return 0;
        std::string result;
        std::size_t from = 0;
        int count = 0;
        // Each search starts behind the last match in the original text, so matches never overlap
        // and inserted text is never searched: "aaa" with "aa" replaced gives one replacement.
        for (; at != std::string::npos && count < xN; at = xText.find(xSearch, from), ++count) {
            result.append(xText, from, at - from);
            result += xReplacement;
            from = at + xSearch.size();
        }
        // Appends the tail behind the last replaced match, which stays unsearched once the count
        // is reached.
        result.append(xText, from);
        xText.swap(result);
        return count;
    });
}

int ReplaceAll(std::string& xText, const std::string& xSearch, const std::string& xReplacement) {
    return TraceGuard("utltext: ReplaceAll",
                      [&] { return ReplaceNTimes(xText, xSearch, xReplacement, INT_MAX); });
}

int ReplaceFirst(std::string& xText, const std::string& xSearch, const std::string& xReplacement) {
    return TraceGuard("utltext: ReplaceFirst",
                      [&] { return ReplaceNTimes(xText, xSearch, xReplacement, 1); });
}

std::string CrLfToLf(std::string xText) {
    return TraceGuard("utltext: CrLfToLf", [&] {
        // Moves the runs between the dropped CRs down in place: no second text, no byte-wise append.
        std::size_t to = xText.find("\r\n");
        if (to == std::string::npos) return std::move(xText);
        // to is the write position, starting on the first CR; from is the LF behind it, which is
        // kept. For "a\r\nb\r\nc" the runs "\nb" and "\nc" move down by one and then by two, and
        // the text is cut to 5 characters.
        std::size_t from = to + 1;
        for (;;) {
            const std::size_t next = xText.find("\r\n", from);
            const std::size_t end = next == std::string::npos ? xText.size() : next;
            std::copy(xText.begin() + static_cast<std::ptrdiff_t>(from),
                      xText.begin() + static_cast<std::ptrdiff_t>(end),
                      xText.begin() + static_cast<std::ptrdiff_t>(to));
            to += end - from;
            if (next == std::string::npos) break;
            from = next + 1;
        }
        xText.resize(to);
        return std::move(xText);
    });
}

std::string itohs(unsigned char xc) {
    return TraceGuard("utltext: itohs", [&] {
        char digits[3];
        // The buffer holds the two digits and the terminating NUL that snprintf writes.
        std::snprintf(digits, sizeof digits, "%02x", xc);
        return std::string(digits, 2);
    });
}

bool SameIgnoringCase(const std::string& xa, const std::string& xb) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The four-iterator std::equal also compares lengths, so texts of different length are never
    // equal.
    return std::equal(xa.begin(), xa.end(), xb.begin(), xb.end(),
                      [&](char a, char b) { return upper(a) == upper(b); });
}
