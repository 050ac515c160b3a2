#include "runtime/CLW_Expression.h"

#include "runtime/Cp1252Regex.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace loom {

std::shared_ptr<const CLW_Expression> CLW_Expression::Get(const std::string& xPattern, int xOptions) {
    static std::mutex s_Mutex;
    static std::map<std::pair<std::string, int>, std::shared_ptr<const CLW_Expression>> s_Compiled;
    const std::lock_guard<std::mutex> lock(s_Mutex);
    auto& compiled = s_Compiled[{xPattern, xOptions}];
    if (!compiled) compiled = std::make_shared<const CLW_Expression>(xPattern, xOptions);
    return compiled;
}

CLW_Expression::CLW_Expression(const std::string& xPattern, int xOptions)
    : m_Regex(CompileCp1252Regex(xPattern, xOptions)), m_Automaton(xPattern, xOptions) {}

void CLW_Expression::SubMatches(const char* xSearchBegin, const char* xBegin, int xLength, const char* xEnd,
                                boost::match_results<const char*>& xResults) const {
    // Below this length the library's search costs far less than the automaton's passes,
    // which pay for every group and state, and its backtracking stays within its bounds.
    constexpr int kShortMatch = 256;
    if (xLength <= kShortMatch && SubMatchesByLibrary(xSearchBegin, xBegin, xLength, xEnd, xResults)) return;
    SubMatchesOnAutomaton(xSearchBegin, xBegin, xLength, xEnd, xResults);
}

bool CLW_Expression::SubMatchesByLibrary(const char* xSearchBegin, const char* xBegin, int xLength,
                                         const char* xEnd,
                                         boost::match_results<const char*>& xResults) const {
    const char* const end = xBegin + xLength;
    auto flags = boost::match_default | boost::match_continuous;
    if (end != xEnd) {
        // The library would take the end of this text for the end of the input.
        const char next = *end;
        const bool crlf = next == '\n' && end != xSearchBegin && end[-1] == '\r';
        flags |= boost::match_not_eob;
        if (!((next == '\n' && !crlf) || next == '\r' || next == '\f')) flags |= boost::match_not_eol;
        if (m_Automaton.IsWordByte(static_cast<unsigned char>(next))) flags |= boost::match_not_eow;
    }
    try {
        return boost::regex_search(xBegin, end, xResults, *m_Regex, flags, xSearchBegin) &&
               xResults[0].second == end;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void CLW_Expression::SubMatchesOnAutomaton(const char* xSearchBegin, const char* xBegin, int xLength,
                                           const char* xEnd,
                                           boost::match_results<const char*>& xResults) const {
    const char* const end = xBegin + xLength;
    const std::vector<RGroupSpan> groups = m_Automaton.Groups(xSearchBegin, xBegin, xLength, xEnd);
    // Laid out as the library's own search over the match's text lays them out.
    xResults.set_size(groups.size() + 1, xBegin, end);
    xResults.set_base(xBegin);
    xResults.set_first(xBegin);
    xResults.set_second(end);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].begin < 0) continue;
        xResults.set_first(xBegin + groups[i].begin, i + 1);
        xResults.set_second(xBegin + groups[i].end, i + 1);
    }
}

} // namespace loom
