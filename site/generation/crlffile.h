#pragma once
/// An output file in text mode as the generated pages need it: each line feed written to it
/// becomes CR LF in the file.

#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

/// A stream buffer that writes into a file, putting a CR before each LF.
class CCrLfFileBuf : public std::streambuf {
public:
    /// Creates or truncates xPath; is_open tells whether that worked.
    explicit CCrLfFileBuf(const std::string& xPath);
    bool is_open() const { return m_File.is_open(); }
    /// Writes out the rest and closes the file; false when that failed.
    bool Close() { return m_File.close() != nullptr; }

protected:
    int_type overflow(int_type xChar) override;
    std::streamsize xsputn(const char* xText, std::streamsize xCount) override;
    int sync() override;

private:
    std::filebuf m_File;
};

/// An output stream on a CCrLfFileBuf. A stream that failed to open, or to write, is bad.
class CCrLfOfstream : public std::ostream {
public:
    explicit CCrLfOfstream(const std::string& xPath);
    /// Writes out what is buffered and closes the file; false when any write failed.
    bool Close();

private:
    CCrLfFileBuf m_Buffer;
};
