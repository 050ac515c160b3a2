#pragma once
/// The Thompson automaton of a scanner expression: byte sets, assertions as conditional
/// empty moves, and the opening and closing of each capturing group as marked empty moves.
/// The deterministic automaton is made from it, and the sub-matches of a token are
/// worked out on it.

#include <bitset>
#include <vector>

namespace loom {

/// The assertions of the supported syntax: \A, \z, $, \<, \>.
enum EAssertion : unsigned char { asBufferStart, asBufferEnd, asLineEnd, asWordStart, asWordEnd };

/// Kinds of the byte before a position that the assertions tell apart (none at the start
/// of a search).
enum EPrevKind : unsigned char { pkBegin, pkWord, pkCr, pkOther, kPrevKinds };
/// Kinds of the byte after a position that the assertions tell apart (none at the end).
enum ENextKind : unsigned char { nkEnd, nkWord, nkLf, nkCrFf, nkOther, kNextKinds };

/// Whether xAssertion holds between a previous byte of kind xPrev and a next of kind xNext,
/// as the library decides it.
inline bool AssertionHolds(EAssertion xAssertion, int xPrev, int xNext) {
    switch (xAssertion) {
    case asBufferStart:
        return xPrev == pkBegin;
    case asBufferEnd:
        return xNext == nkEnd;
    case asLineEnd:
        return xNext == nkEnd || (xNext == nkLf && xPrev != pkCr) || xNext == nkCrFf;
    case asWordStart:
        return xNext == nkWord && xPrev != pkWord;
    case asWordEnd:
        return xPrev == pkWord && xNext != nkWord;
    }
    return false;
}

/// A Thompson automaton; state 0 is where a match begins.
struct RNfa {
    enum EKind : unsigned char { skEmpty, skBytes, skAssert, skOpen, skClose, skMatch };
    struct RState {
        EKind kind = skEmpty;
        int bytes = -1;                       ///< index into sets (skBytes)
        EAssertion assertion = asBufferStart; ///< (skAssert)
        int group = 0;                        ///< group number (skOpen, skClose)
        int alternative = -1;                 ///< top-level alternative (skMatch)
        std::vector<int> out;
    };
    std::vector<RState> states;
    std::vector<std::bitset<256>> sets; ///< the byte sets the states read
    int groups = 0;                     ///< number of capturing groups

    int Add(EKind xKind) {
        states.push_back(RState{xKind, -1, asBufferStart, 0, -1, {}});
        return static_cast<int>(states.size()) - 1;
    }
};

} // namespace loom
