#include "site/generation/crlffile.h"

#include <cstring>

namespace {

// What a page's buffer holds before it goes to the file: a page of usual size goes whole.
constexpr std::size_t kStaged = 1 << 16;

// Appends the text with each LF as CR LF; the runs between line feeds go in whole.
void AppendCrLf(std::string& xOut, const char* xText, std::size_t xCount) {
    const char* const end = xText + xCount;
    for (const char* at = xText; at < end;) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (!found) {
            xOut.append(at, end);
            return;
        }
        const char* const lineEnd = static_cast<const char*>(found);
        xOut.append(at, lineEnd).append("\r\n", 2);
        at = lineEnd + 1;
    }
}

} // namespace

// A page is made again by the next run: replacing it whole is enough, a sync per page is not.
CCrLfFileBuf::CCrLfFileBuf(const std::string& xPath, CHeldFolders* xFolders)
    : m_File(xPath, EFileSync::Regenerable, xFolders) {
    m_Staged.reserve(kStaged);
}

bool CCrLfFileBuf::Close() {
    return m_File.Write(std::move(m_Staged)) && m_File.Commit();
}

CCrLfFileBuf::int_type CCrLfFileBuf::overflow(int_type xChar) {
    if (traits_type::eq_int_type(xChar, traits_type::eof())) return traits_type::not_eof(xChar);
    const char c = traits_type::to_char_type(xChar);
    return xsputn(&c, 1) == 1 ? xChar : traits_type::eof();
}

std::streamsize CCrLfFileBuf::xsputn(const char* xText, std::streamsize xCount) {
    AppendCrLf(m_Staged, xText, static_cast<std::size_t>(xCount));
    if (m_Staged.size() < kStaged) return xCount;
    return m_File.Write(std::move(m_Staged)) ? xCount : 0;
}

CCrLfOfstream::CCrLfOfstream(const std::string& xPath, CHeldFolders* xFolders)
    : std::ostream(nullptr), m_Buffer(xPath, xFolders) {
    rdbuf(&m_Buffer);
    if (m_Buffer.File().FailedStep() != EFileStep::None) setstate(std::ios::badbit);
}

bool CCrLfOfstream::Close() {
    flush();
    return good() && m_Buffer.Close();
}
