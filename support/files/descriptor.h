#pragma once
/// A file descriptor that closes when it goes, for the steps that hold a file or a folder open
/// across calls.

#include <utility>

#include <unistd.h>

class CFileDescriptor {
public:
    /// Takes over xFile; -1 holds nothing.
    explicit CFileDescriptor(int xFile = -1) : m_File(xFile) {}
    ~CFileDescriptor() { Reset(); }
    CFileDescriptor(CFileDescriptor&& xOther) noexcept : m_File(std::exchange(xOther.m_File, -1)) {}
    CFileDescriptor& operator=(CFileDescriptor&& xOther) noexcept {
        if (this != &xOther) Reset(std::exchange(xOther.m_File, -1));
        return *this;
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    /// The descriptor, -1 for none.
    int Get() const { return m_File; }
    explicit operator bool() const { return m_File >= 0; }
    /// Closes what it holds and takes over xFile instead.
    void Reset(int xFile = -1) {
        if (m_File >= 0) ::close(m_File);
        m_File = xFile;
    }
    /// Hands the descriptor over, holding nothing after.
    int Release() { return std::exchange(m_File, -1); }

private:
    int m_File;
};
