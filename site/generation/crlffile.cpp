#include "site/generation/crlffile.h"

#include <cstring>

// A page is made again by the next run: replacing it whole is enough, a sync per page is not.
CCrLfFileBuf::CCrLfFileBuf(const std::string& xPath) : m_File(xPath, EFileSync::Regenerable) {}

CCrLfFileBuf::int_type CCrLfFileBuf::overflow(int_type xChar) {
    if (traits_type::eq_int_type(xChar, traits_type::eof())) return traits_type::not_eof(xChar);
    const char c = traits_type::to_char_type(xChar);
    return xsputn(&c, 1) == 1 ? xChar : traits_type::eof();
}

std::streamsize CCrLfFileBuf::xsputn(const char* xText, std::streamsize xCount) {
    const char* const end = xText + xCount;
    const char* at = xText;
    while (at < end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* const lineEnd = found ? static_cast<const char*>(found) : end;
        if (!m_File.Write(at, static_cast<std::size_t>(lineEnd - at))) return at - xText;
        at = lineEnd;
        if (at == end) break;
        if (!m_File.Write("\r\n", 2)) return at - xText;
        ++at;
    }
    return xCount;
}

CCrLfOfstream::CCrLfOfstream(const std::string& xPath) : std::ostream(nullptr), m_Buffer(xPath) {
    rdbuf(&m_Buffer);
    if (m_Buffer.File().FailedStep() != EFileStep::None) setstate(std::ios::badbit);
}

bool CCrLfOfstream::Close() {
    flush();
    return good() && m_Buffer.Close();
}
