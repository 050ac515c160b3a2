#pragma once
/// The reader of scanner expressions: the text of an expression as a tree of nodes, from which
/// the scanner automaton is built. What each set, escape or character matches is asked of
/// Boost.Regex under the same options, so the tree reads the expression as the library does.
///
/// Supported syntax (what the grammars use): literal bytes, `.`, bracket sets with ranges,
/// escapes and [:classes:], the escapes \d \w \s \D \W \S \t \n \r \f \xHH and escaped
/// punctuation, groups ( ), alternation |, the quantifiers * + ? {n} {n,} {n,m}, and the
/// assertions \A \z $ \< \>. Anything else is refused with std::invalid_argument.

#include "runtime/CLW_Nfa.h"

#include <bitset>
#include <string>
#include <vector>

namespace loom {

/// One node of a read expression; its kids are indices into the tree's nodes.
struct RSyntaxNode {
    enum EKind { nkBytes, nkAssert, nkConcat, nkAlt, nkRepeat, nkGroup } kind;
    int bytes = -1;                       ///< index of the byte set (nkBytes)
    EAssertion assertion = asBufferStart; ///< (nkAssert)
    int min = 0, max = -1;                ///< bounds (nkRepeat); -1: no upper bound
    int group = 0;                        ///< capturing group number, from 1 (nkGroup)
    std::vector<int> kids;                ///< the branches (nkAlt), items (nkConcat) or the one inner node
};

/// A read expression.
struct RSyntaxTree {
    std::vector<RSyntaxNode> nodes;
    std::vector<std::bitset<256>> sets; ///< the bytes of each nkBytes node, by its index
    int root = -1;                      ///< the node of the whole expression
    int groups = 0;                     ///< number of capturing groups
};

/// Reads xPattern, compiled with the library option word xOptions. Throws
/// std::invalid_argument for syntax outside the supported subset.
RSyntaxTree ReadExpression(const std::string& xPattern, int xOptions);

/// The bytes that the single atom xAtom (a bracket set, an escape or one character) matches
/// under xOptions, as the library matches them; remembered per process.
std::bitset<256> AtomBytes(const std::string& xAtom, int xOptions);

/// Throws std::invalid_argument: the scanner automaton does not support xWhat in xPattern.
[[noreturn]] void RefuseExpression(const std::string& xPattern, const std::string& xWhat);

} // namespace loom
