#pragma once
/// The C interface of the conversion engine library: the functions that it exports and the
/// callbacks that it calls. C calling convention, texts as zero-terminated byte strings,
/// booleans as one byte. Both the binding and any library built in its place use these types,
/// so that a mismatch in a signature fails to compile.

extern "C" {

/// A boolean as the engine passes it: one byte, 0 or 1 (read as true when not 0).
typedef unsigned char TLoomBool;

/// Callbacks that the engine calls synchronously, on the thread of the running entry point.
/// Positions are counted from 0; node kinds are `eLoomNodeKind`, message kinds `eParserMessage`.
typedef void TLoomBeginDocumentCallback(const char* xName);
typedef void TLoomEndDocumentCallback(void);
typedef void TLoomEnterProductionCallback(const char* xName, int xSymno);
typedef void TLoomExitProductionCallback(void);
typedef void TLoomAcceptTokenCallback(const char* xName, int xSymno, unsigned xIgnoredBegin,
                                      unsigned xRecognizedBegin, unsigned xRecognizedEnd, TLoomBool xIsSkip);
typedef void TLoomBeginBranchCallback(const char* xName, unsigned char xNodeKind);
typedef void TLoomEndBranchCallback(void);
typedef void TLoomParserMessageCallback(const char* xWhat, unsigned xLastPosition, unsigned xPosition,
                                        const char* xProduction, const char* xSymbol,
                                        unsigned char xMessageKind, unsigned xNumber);
typedef void TLoomExceptionCallback(const char* xWhat);
typedef void TLoomFileErrorCallback(const char* xSourceFile, const char* xTargetFile, const char* xMessage);
/// Asked between steps of a transformation; 0 asks the engine to stop.
typedef TLoomBool TLoomContinueCallback(void);

/// The 27 entry points, one function type each, named after the exported symbol.
typedef void TLoom_Init(void);
typedef void TLoom_Free(void);
typedef int TLoom_GetVersionMajor(void);
typedef int TLoom_GetVersionMinor(void);
typedef int TLoom_GetVersionRelease(void);
typedef TLoomBool TLoom_LoadProject(const char* xProject);
typedef TLoomBool TLoom_CompileProject(void);
typedef void TLoom_SetSourceRoot(const char* xRoot);
typedef void TLoom_SetTargetRoot(const char* xRoot);
typedef void TLoom_SetConfigParam(const char* xParam);
typedef TLoomBool TLoom_TransformToFileN2One(const char* xSource, const char* xTarget, TLoomBool xFirst,
                                             TLoomBool xLast, const char* xParam);
typedef TLoomBool TLoom_TransformToFileOne2One(const char* xSource, const char* xTarget, const char* xParam);
typedef TLoomBool TLoom_BackupTransform(const char* xText1, const char* xText2, const char* xText3,
                                        const char* xText4);
/// The result stays the library's and is valid until its next call: copy it at once.
typedef const char* TLoom_TransformTextToText(const char* xText, const char* xParam);
typedef TLoomBool TLoom_TransformTextToTree(const char* xText, const char* xParam);
typedef void TLoom_SetOnBeginDocument(TLoomBeginDocumentCallback* xCallback);
typedef void TLoom_SetOnEndDocument(TLoomEndDocumentCallback* xCallback);
typedef void TLoom_SetOnEnterProduction(TLoomEnterProductionCallback* xCallback);
typedef void TLoom_SetOnExitProduction(TLoomExitProductionCallback* xCallback);
typedef void TLoom_SetOnAcceptToken(TLoomAcceptTokenCallback* xCallback);
typedef void TLoom_SetOnBeginBranch(TLoomBeginBranchCallback* xCallback);
typedef void TLoom_SetOnEndBranch(TLoomEndBranchCallback* xCallback);
typedef void TLoom_SetOnParserMessage(TLoomParserMessageCallback* xCallback);
typedef void TLoom_SetOnException(TLoomExceptionCallback* xCallback);
typedef void TLoom_SetOnFileError(TLoomFileErrorCallback* xCallback);
typedef void TLoom_SetContinueFn(TLoomContinueCallback* xCallback);
typedef void TLoom_EnableActions(TLoomBool xEnable);

} // extern "C"

/// The addresses of the 27 entry points of a loaded library, null where not resolved.
struct TLoomEntryPoints {
    TLoom_Init* _Init = nullptr;
    TLoom_Free* _Free = nullptr;
    TLoom_GetVersionMajor* _GetVersionMajor = nullptr;
    TLoom_GetVersionMinor* _GetVersionMinor = nullptr;
    TLoom_GetVersionRelease* _GetVersionRelease = nullptr;
    TLoom_LoadProject* _LoadProject = nullptr;
    TLoom_CompileProject* _CompileProject = nullptr;
    TLoom_SetSourceRoot* _SetSourceRoot = nullptr;
    TLoom_SetTargetRoot* _SetTargetRoot = nullptr;
    TLoom_SetConfigParam* _SetConfigParam = nullptr;
    TLoom_TransformToFileN2One* _TransformToFileN2One = nullptr;
    TLoom_TransformToFileOne2One* _TransformToFileOne2One = nullptr;
    TLoom_BackupTransform* _BackupTransform = nullptr;
    TLoom_TransformTextToText* _TransformTextToText = nullptr;
    TLoom_TransformTextToTree* _TransformTextToTree = nullptr;
    TLoom_SetOnBeginDocument* _SetOnBeginDocument = nullptr;
    TLoom_SetOnEndDocument* _SetOnEndDocument = nullptr;
    TLoom_SetOnEnterProduction* _SetOnEnterProduction = nullptr;
    TLoom_SetOnExitProduction* _SetOnExitProduction = nullptr;
    TLoom_SetOnAcceptToken* _SetOnAcceptToken = nullptr;
    TLoom_SetOnBeginBranch* _SetOnBeginBranch = nullptr;
    TLoom_SetOnEndBranch* _SetOnEndBranch = nullptr;
    TLoom_SetOnParserMessage* _SetOnParserMessage = nullptr;
    TLoom_SetOnException* _SetOnException = nullptr;
    TLoom_SetOnFileError* _SetOnFileError = nullptr;
    TLoom_SetContinueFn* _SetContinueFn = nullptr;
    TLoom_EnableActions* _EnableActions = nullptr;
};
