#pragma once
/// The entries of the engine component's message list: plain messages, errors, messages about
/// a file and the engine's parser messages.

#include "engine/Loomtypes.h"

#include <string>

/// A message with its text and whether it reports a failure.
class TLoomMessage {
public:
    TLoomMessage(std::string xWhat, bool xIsError);
    virtual ~TLoomMessage() = default;

    /// The message text.
    const std::string& What() const;
    /// Whether the message reports a failure.
    bool IsError() const;
    /// The kind of entry; `lmkMessage` here.
    virtual eLoomMessageKind MessageType() const;

private:
    std::string m_What;
    bool m_IsError;
};

/// An error, always a failure.
class TLoomError : public TLoomMessage {
public:
    explicit TLoomError(std::string xWhat);
    /// `lmkError`.
    eLoomMessageKind MessageType() const override;
};

/// A message about the transformation of a source file into a target file.
class TLoomFileMessage : public TLoomMessage {
public:
    TLoomFileMessage(std::string xWhat, std::string xSourceFile, std::string xTargetFile, bool xIsError);
    const std::string& SourceFile() const;
    const std::string& TargetFile() const;
    /// `lmkFileMessage`.
    eLoomMessageKind MessageType() const override;

private:
    std::string m_SourceFile;
    std::string m_TargetFile;
};

/// A message of the engine's parser, with the positions and names it refers to.
class TLoomParserMessage : public TLoomMessage {
public:
    TLoomParserMessage(std::string xWhat, unsigned xLastPosition, unsigned xPosition, std::string xProduction,
                       std::string xSymbol, bool xIsError);
    unsigned LastPosition() const;
    unsigned Position() const;
    const std::string& Production() const;
    const std::string& Symbol() const;
    /// `lmkParserMessage`.
    eLoomMessageKind MessageType() const override;

private:
    unsigned m_LastPosition;
    unsigned m_Position;
    std::string m_Production;
    std::string m_Symbol;
};
