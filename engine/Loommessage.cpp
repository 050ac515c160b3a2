/*
 * Implements the entries of the message list: a base message that holds its text and a failure
 * flag, and three subclasses that fix or extend it. Each subclass overrides MessageType, so code
 * that holds a base pointer can tell the kind and cast to read the extra fields. TLoomError always
 * passes true as the failure flag. File messages and parser messages take the flag from the
 * caller.
 */
#include "engine/Loommessage.h"

#include <utility>

TLoomMessage::TLoomMessage(std::string xWhat, bool xIsError)
    : m_What(std::move(xWhat)), m_IsError(xIsError) {}

const std::string& TLoomMessage::What() const {
    return m_What;
}

bool TLoomMessage::IsError() const {
    return m_IsError;
}

eLoomMessageKind TLoomMessage::MessageType() const {
    return lmkMessage;
}

// An error has no failure flag of its own: the base is always built with true, so IsError holds
// for every TLoomError.
TLoomError::TLoomError(std::string xWhat) : TLoomMessage(std::move(xWhat), true) {}

eLoomMessageKind TLoomError::MessageType() const {
    return lmkError;
}

TLoomFileMessage::TLoomFileMessage(std::string xWhat, std::string xSourceFile, std::string xTargetFile,
                                   bool xIsError)
    : TLoomMessage(std::move(xWhat), xIsError), m_SourceFile(std::move(xSourceFile)),
      m_TargetFile(std::move(xTargetFile)) {}

const std::string& TLoomFileMessage::SourceFile() const {
    return m_SourceFile;
}

const std::string& TLoomFileMessage::TargetFile() const {
    return m_TargetFile;
}

eLoomMessageKind TLoomFileMessage::MessageType() const {
    return lmkFileMessage;
}

// Positions are stored as passed. The parser-message callback passes the engine's values
// unshifted, unlike the token positions given to events.
TLoomParserMessage::TLoomParserMessage(std::string xWhat, unsigned xLastPosition, unsigned xPosition,
                                       std::string xProduction, std::string xSymbol, bool xIsError)
    : TLoomMessage(std::move(xWhat), xIsError), m_LastPosition(xLastPosition), m_Position(xPosition),
      m_Production(std::move(xProduction)), m_Symbol(std::move(xSymbol)) {}

unsigned TLoomParserMessage::LastPosition() const {
    return m_LastPosition;
}

unsigned TLoomParserMessage::Position() const {
    return m_Position;
}

const std::string& TLoomParserMessage::Production() const {
    return m_Production;
}

const std::string& TLoomParserMessage::Symbol() const {
    return m_Symbol;
}

eLoomMessageKind TLoomParserMessage::MessageType() const {
    return lmkParserMessage;
}
