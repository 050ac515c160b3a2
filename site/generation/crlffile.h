#pragma once
/// An output file in text mode as the generated pages need it: each line feed written to it
/// becomes CR LF in the file. The file is written whole or not at all: it takes the place of
/// an older file of its name only when Close succeeds.

#include "support/files/replace.h"

#include <ostream>
#include <streambuf>
#include <string>

/// A stream buffer that writes into a replacement file, putting a CR before each LF. The text
/// is staged and goes to the file in large pieces, a page of usual size in one.
class CCrLfFileBuf : public std::streambuf {
public:
    /// Starts the new content of xPath (Windows-1252); xFolders as CReplacementFile takes them.
    explicit CCrLfFileBuf(const std::string& xPath, CHeldFolders* xFolders = nullptr);
    /// Writes out what is staged and puts the file in its place; false when that or any write
    /// failed.
    bool Close();
    /// The replacement file, which tells what failed.
    const CReplacementFile& File() const { return m_File; }

protected:
    int_type overflow(int_type xChar) override;
    std::streamsize xsputn(const char* xText, std::streamsize xCount) override;

private:
    CReplacementFile m_File;
    std::string m_Staged; ///< written, with CR LF, and not yet handed to the file
};

/// An output stream on a CCrLfFileBuf. A stream that failed to open, or to write, is bad; a
/// stream destroyed without Close leaves the older file as it was.
class CCrLfOfstream : public std::ostream {
public:
    /// Starts the new content of xPath (Windows-1252); xFolders as CReplacementFile takes them.
    explicit CCrLfOfstream(const std::string& xPath, CHeldFolders* xFolders = nullptr);
    /// Writes out what is buffered and puts the file in its place; false when any step failed.
    bool Close();
    /// The replacement file, which tells what failed.
    const CReplacementFile& File() const { return m_Buffer.File(); }

private:
    CCrLfFileBuf m_Buffer;
};
