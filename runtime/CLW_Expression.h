#pragma once
/// One scanner expression, compiled once per process and shared by every scanner that
/// uses it: the library's form, which is the reference and gives sub-matches, and the
/// automaton built from the same text, which decides tokens.

#include "runtime/CLW_Automaton.h"

#include <boost/regex.hpp>

#include <memory>
#include <string>

namespace loom {

/// A compiled scanner expression; immutable.
class CLW_Expression {
public:
    /// The expression xPattern compiled with the option word xOptions: one instance per
    /// text and options in the process. Throws the library's exception for a bad pattern,
    /// and std::invalid_argument for syntax the automaton does not support.
    static std::shared_ptr<const CLW_Expression> Get(const std::string& xPattern, int xOptions);

    CLW_Expression(const std::string& xPattern, int xOptions);

    /// The library's compiled form.
    const boost::regex& Regex() const { return *m_Regex; }
    /// The automaton that decides tokens.
    const CLW_Automaton& Automaton() const { return m_Automaton; }

    /// Fills xResults with the library's sub-matches of the match from xBegin, xLength long,
    /// found by a search that began at xSearchBegin in an input ending at xEnd. Only the
    /// match's own text is searched; the bytes around it decide the assertions at its ends
    /// as they did in the search. The groups are placed as the library's POSIX matching
    /// places them, in time linear in the match's length: a short match is searched by the
    /// library, whose backtracking is quick there, a long one worked out on the automaton.
    void SubMatches(const char* xSearchBegin, const char* xBegin, int xLength, const char* xEnd,
                    boost::match_results<const char*>& xResults) const;
    /// SubMatches worked out on the automaton whatever the match's length.
    void SubMatchesOnAutomaton(const char* xSearchBegin, const char* xBegin, int xLength, const char* xEnd,
                               boost::match_results<const char*>& xResults) const;

private:
    /// SubMatches by the library's search; false when it gave up (stack or complexity bound).
    bool SubMatchesByLibrary(const char* xSearchBegin, const char* xBegin, int xLength, const char* xEnd,
                             boost::match_results<const char*>& xResults) const;

    std::unique_ptr<boost::regex> m_Regex;
    CLW_Automaton m_Automaton;
};

} // namespace loom
