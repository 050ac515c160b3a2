/*
 * Builds the runtime's messages. Each constructor copies its text into a fixed field through
 * CopyMessageText and stores names and positions as given. The subclasses only pass their kind: 3
 * warning, 4 error, 5 parse error, 6 semantic error. Node errors copy a label into a second field
 * the same way.
 */
#include "runtime/CLW_Message.h"

#include <algorithm>
#include <cstring>

namespace loom {

void CopyMessageText(char* xField, const std::string& xText) {
    // strlen stops at the first zero, so for a text "ab\0cd" only "ab" is kept.
    const std::size_t untilZero = std::strlen(xText.c_str());
    // One place is kept for the terminator: a text of 300 characters keeps its first 255.
    const std::size_t n = std::min<std::size_t>(untilZero, CLW_Message::TEXT_SIZE - 1);
    std::memcpy(xField, xText.data(), n);
    xField[n] = '\0';
}

CLW_Message::CLW_Message(const std::string& xText, unsigned char xKind) : m_Kind(xKind) {
    CopyMessageText(m_Text, xText);
}

CLW_Message::CLW_Message(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                         const char* xSymbolName, unsigned char xKind, int xCode)
    : m_SymbolName(xSymbolName), m_ProductionName(xProductionName), m_Kind(xKind), m_Code(xCode),
      m_StartPos(xStartPos), m_EndPos(xEndPos) {
    CopyMessageText(m_Text, xText);
}

unsigned char CLW_Message::GetKind() const {
    return m_Kind;
}
int CLW_Message::GetStartPos() const {
    return m_StartPos;
}
int CLW_Message::GetEndPos() const {
    return m_EndPos;
}
void CLW_Message::SetSymbolName(const char* xName) {
    m_SymbolName = xName;
}
void CLW_Message::SetProductionName(const char* xName) {
    m_ProductionName = xName;
}
void CLW_Message::SetEndPos(int xPos) {
    m_EndPos = xPos;
}

const char* CLW_Message::GetSymbolName() const {
    // A null name gives a fixed text, so callers can print the result without testing it.
    return m_SymbolName ? m_SymbolName : "unknown symbol";
}

const char* CLW_Message::GetProductionName() const {
    return m_ProductionName ? m_ProductionName : "unknown production";
}

CLW_Warning::CLW_Warning(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                         const char* xSymbolName, int xCode)
    : CLW_Message(xText, xStartPos, xEndPos, xProductionName, xSymbolName, 3, xCode) {}

CLW_Error::CLW_Error(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                     const char* xSymbolName, int xCode)
    : CLW_Message(xText, xStartPos, xEndPos, xProductionName, xSymbolName, 4, xCode) {}

CLW_ParseError::CLW_ParseError(const std::string& xText, int xStartPos, int xEndPos,
                               const char* xProductionName, const char* xSymbolName, int xCode)
    : CLW_Message(xText, xStartPos, xEndPos, xProductionName, xSymbolName, 5, xCode) {}

// A semantic error has no range and no names: positions 0 and both names null.
CLW_SemError::CLW_SemError(const std::string& xText, int xCode)
    : CLW_Message(xText, 0, 0, nullptr, nullptr, 6, xCode) {}

CLW_NodeError::CLW_NodeError(const std::string& xText, const std::string& xLabel, int xCode)
    : CLW_SemError(xText, xCode) {
    CopyMessageText(m_Label, xLabel);
}

CLW_NodeError::CLW_NodeError(const std::string& xText, const std::wstring& xLabel, int xCode)
    : CLW_SemError(xText, xCode) {
    std::string narrow;
    narrow.reserve(xLabel.size());
    // Only the low byte of each wide character is kept, so 0x141 becomes 0x41.
    for (wchar_t c : xLabel)
        narrow.push_back(static_cast<char>(static_cast<unsigned>(c) & 0xFF));
    CopyMessageText(m_Label, narrow);
}

} // namespace loom
