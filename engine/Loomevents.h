#pragma once
/// The event types of the engine component. `Sender` is the component that fires the event;
/// positions are counted from 1.

#include "engine/Loomtypes.h"

#include <functional>
#include <string>

class TCustomLoomwright;

/// The engine begins a document.
using TOnBeginDocument = std::function<void(TCustomLoomwright* Sender, const std::string& xasName)>;
/// The engine enters a production.
using TOnEnterProduction =
    std::function<void(TCustomLoomwright* Sender, const std::string& xasName, int xeSymno)>;
/// The engine ends a document, leaves a production or leaves a branch.
using TOnExit = std::function<void(TCustomLoomwright* Sender)>;
/// The engine enters a branch of the given kind.
using TOnBranch =
    std::function<void(TCustomLoomwright* Sender, const std::string& xasName, eLoomNodeKind xeNodeKind)>;
/// The engine accepted a token.
using TOnAcceptToken = std::function<void(TCustomLoomwright* Sender, const std::string& xasName, int xeSymno,
                                          unsigned xlwIgnoredBegin, unsigned xlwRecognizedBegin,
                                          unsigned xlwRecognizedEnd, bool xbIsSkip)>;
/// An error report, from the engine or from the component.
using TOnExceptionEvent = std::function<void(TCustomLoomwright* Sender, const std::string& xasWhat)>;
/// A message of the engine's parser, with its values as the engine gave them.
using TOnParserMessage =
    std::function<void(TCustomLoomwright* Sender, const std::string& xasWhat, unsigned xlwLastPosition,
                       unsigned xlwPosition, const std::string& xasProduction, const std::string& xasSymbol,
                       eParserMessage xeMessageType, unsigned xlw)>;
/// A file succeeded or failed.
using TOnSourceTarget = std::function<void(TCustomLoomwright* Sender, const std::string& xasSourceFile,
                                           const std::string& xasTargetFile, const std::string& xasMessage)>;
/// A file is done, with its success.
using TOnFileDone =
    std::function<void(TCustomLoomwright* Sender, const std::string& xasSourceFile,
                       const std::string& xasTargetFile, const std::string& xasMessage, bool fSucc)>;
/// Whether to go on; `xbContinue` comes preset to true.
using TContinue = std::function<void(TCustomLoomwright* Sender, bool& xbContinue)>;
