#pragma once
/// Messages and errors of the parser runtime: one value type with a fixed-size text,
/// thrown by value to end a parse or to refuse an operation, and stored by value in a
/// plug-in's message list. Subclasses differ only in the kind they set.

#include <cstdint>
#include <string>

namespace loom {

/// A message with its text, the names of symbol and production, its kind, a code and
/// the range of the parsed text it is about. Not a std::exception: catch it first.
class CLW_Message {
public:
    /// Capacity of the text field; stored texts hold at most 255 characters.
    static constexpr int TEXT_SIZE = 256;

    /// A plain message: positions 0, no names, code 0.
    CLW_Message(const std::string& xText, unsigned char xKind);
    /// A message with every field given; note the production name before the symbol name.
    CLW_Message(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                const char* xSymbolName, unsigned char xKind, int xCode);
    virtual ~CLW_Message() = default;

    /// 0 plain message, 3 warning, 4 error, 5 parse error, 6 semantic error.
    virtual unsigned char GetKind() const;
    /// Offset of the first character of the range the message is about.
    virtual int GetStartPos() const;
    /// Offset behind the last character of that range.
    virtual int GetEndPos() const;
    /// Stores the symbol name; the text is not copied and must outlive the message.
    virtual void SetSymbolName(const char* xName);
    /// The symbol name, or "unknown symbol" when none is set.
    virtual const char* GetSymbolName() const;
    /// Stores the production name; the text is not copied and must outlive the message.
    virtual void SetProductionName(const char* xName);
    /// The production name, or "unknown production" when none is set.
    virtual const char* GetProductionName() const;
    /// Changes the end position only.
    virtual void SetEndPos(int xPos);

    /// The message text, always zero-terminated.
    const char* GetText() const { return m_Text; }
    /// The number its maker gave the message.
    int GetCode() const { return m_Code; }

private:
    char m_Text[TEXT_SIZE];                 ///< the text, cut to 255 characters
    const char* m_SymbolName = nullptr;     ///< not owned; may be null
    const char* m_ProductionName = nullptr; ///< not owned; may be null
    unsigned char m_Kind = 0;
    std::int32_t m_Code = 0;
    std::int32_t m_StartPos = 0;
    std::int32_t m_EndPos = 0;
};

/// Copies xText into a field of CLW_Message::TEXT_SIZE characters: up to the first zero
/// character, at most 255 characters, always terminated.
void CopyMessageText(char* xField, const std::string& xText);

/// A warning (kind 3).
class CLW_Warning : public CLW_Message {
public:
    CLW_Warning(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                const char* xSymbolName, int xCode);
};

/// An error that is not a syntax error (kind 4).
class CLW_Error : public CLW_Message {
public:
    CLW_Error(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
              const char* xSymbolName, int xCode);
};

/// A syntax error (kind 5).
class CLW_ParseError : public CLW_Message {
public:
    CLW_ParseError(const std::string& xText, int xStartPos, int xEndPos, const char* xProductionName,
                   const char* xSymbolName, int xCode);
};

/// An expected token is missing.
class CLW_ErrorExpected : public CLW_ParseError {
public:
    using CLW_ParseError::CLW_ParseError;
};

/// A token came that no rule accepts here.
class CLW_ErrorUnexpected : public CLW_ParseError {
public:
    using CLW_ParseError::CLW_ParseError;
};

/// The parse made no progress.
class CLW_ErrorStandstill : public CLW_ParseError {
public:
    using CLW_ParseError::CLW_ParseError;
};

/// Input is left over after the start production.
class CLW_ErrorIncomplete : public CLW_ParseError {
public:
    using CLW_ParseError::CLW_ParseError;
};

/// A semantic error (kind 6): positions 0, no names.
class CLW_SemError : public CLW_Message {
public:
    CLW_SemError(const std::string& xText, int xCode);
};

/// An error of the parse-tree operations, naming the label of the node concerned.
class CLW_NodeError : public CLW_SemError {
public:
    CLW_NodeError(const std::string& xText, const std::string& xLabel, int xCode);
    /// Takes the label as wide characters, keeping the low 8 bits of each.
    CLW_NodeError(const std::string& xText, const std::wstring& xLabel, int xCode);

    /// The node's label, at most 255 characters.
    const char* GetLabel() const { return m_Label; }

private:
    char m_Label[TEXT_SIZE];
};

} // namespace loom
