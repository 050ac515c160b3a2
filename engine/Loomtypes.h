#pragma once
/// The enumerations that the engine component and the engine library share.

/// Kind of an entry of the component's message list.
enum eLoomMessageKind : unsigned char {
    lmkMessage = 0,
    lmkError = 1,
    lmkFileMessage = 2,
    lmkParserMessage = 3
};

/// Kind of a parser message as the engine reports it (one byte on the interface).
enum eParserMessage : unsigned char {
    pmMessage = 0,
    pmExit = 1,
    pmExit_Ok = 2,
    pmWarning = 3,
    pmError = 4,
    pmParseError = 5,
    pmSemError = 6,
    pmSuccess = 7
};

/// Kind of the branch of the parse that the engine enters.
enum eLoomNodeKind : unsigned char {
    lnkProduction = 0,
    lnkToken = 1,
    lnkSkip = 2,
    lnkOpt = 3,
    lnkOptRep = 4,
    lnkRep = 5,
    lnkCount = 6,
    lnkWhile = 7,
    lnkUnknown = 8
};

/// Whether a parser message of this kind reports a failure: pmExit, pmError, pmParseError, pmSemError.
constexpr bool IsErrorKind(eParserMessage xKind) {
    return xKind == pmExit || xKind == pmError || xKind == pmParseError || xKind == pmSemError;
}
