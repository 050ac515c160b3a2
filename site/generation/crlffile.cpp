#include "site/generation/crlffile.h"

CCrLfFileBuf::CCrLfFileBuf(const std::string& xPath) : m_File(xPath) {}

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
        if (!m_File.Write(xText + done, static_cast<std::size_t>(run))) return done;
        done += run;
        if (done == xCount) break;
        if (!m_File.Write("\r\n", 2)) return done;
        ++done;
    }
    return done;
}

CCrLfOfstream::CCrLfOfstream(const std::string& xPath) : std::ostream(nullptr), m_Buffer(xPath) {
    rdbuf(&m_Buffer);
    if (m_Buffer.File().FailedStep() != EFileStep::None) setstate(std::ios::badbit);
}

bool CCrLfOfstream::Close() {
    flush();
    return good() && m_Buffer.Close();
}
