#include "runtime/CLW_Expression.h"

#include "runtime/CLW_Message.h"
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
        boost::regex_search(xBegin, end, xResults, *m_Regex, flags, xSearchBegin);
    } catch (const std::runtime_error&) {
        // The library's backtracking gives up on a very long token (stack or complexity
        // bound); the conversion fails with a message of its own instead.
        throw CLW_Message("sub-expressions of a token too long to work out", 0);
    }
}

} // namespace loom
