#include "site/generation/crlffile.h"

#include "support/utlfilename.h"

CCrLfFileBuf::CCrLfFileBuf(const std::string& xPath) {
    m_File.open(FileSystemName(xPath), std::ios::out | std::ios::trunc | std::ios::binary);
}

CCrLfFileBuf::int_type CCrLfFileBuf::overflow(int_type xChar) {
    if (traits_type::eq_int_type(xChar, traits_type::eof())) return traits_type::not_eof(xChar);
    const char c = traits_type::to_char_type(xChar);
    return xsputn(&c, 1) == 1 ? xChar : traits_type::eof();
}

std::streamsize CCrLfFileBuf::xsputn(const char* xText, std::streamsize xCount) {
    std::streamsize done = 0;
    while (done < xCount) {
        std::streamsize run = 0;
        while (done + run < xCount && xText[done + run] != '\n')
            ++run;
        if (m_File.sputn(xText + done, run) != run) return done;
        done += run;
        if (done == xCount) break;
        if (m_File.sputn("\r\n", 2) != 2) return done;
        ++done;
    }
    return done;
}

int CCrLfFileBuf::sync() {
    return m_File.pubsync();
}

CCrLfOfstream::CCrLfOfstream(const std::string& xPath) : std::ostream(nullptr), m_Buffer(xPath) {
    rdbuf(&m_Buffer);
    if (!m_Buffer.is_open()) setstate(std::ios::badbit);
}

bool CCrLfOfstream::Close() {
    flush();
    return good() && m_Buffer.Close();
}
