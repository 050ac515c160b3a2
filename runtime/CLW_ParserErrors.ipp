#pragma once
// Syntax errors and message operations of CLW_Parser; included by CLW_Parser.h only.

namespace loom {

template <class Plugin>
template <class Error, class TextFn>
void CLW_Parser<char, Plugin>::RaiseError(State& xState, unsigned char xStatus, StateHook xOnError,
                                          TextFn xText, const char* xProduction, const char* xSymbol) {
    if (xState.IsStopped()) return;
    if (!xState.IsNested()) {
        xState.SetStatus(xStatus);
        (this->*xOnError)(xState);
        if (!xState.IsStopped()) return;
    }
    Deliver<Error>(xState, xText(), xProduction, xSymbol);
}

template <class Plugin>
template <class Error>
void CLW_Parser<char, Plugin>::Deliver(State& xState, const std::string& xText, const char* xProduction,
                                       const char* xSymbol) {
    if (xState.UseExcept())
        throw Error(xText, xState.GetStartPos(), xState.GetEndPos(), xProduction, xSymbol, 0);
    xState.AddMessage(
        CLW_ParseError(xText, xState.GetStartPos(), xState.GetEndPos(), xProduction, xSymbol, 5));
}

template <class Plugin> void CLW_Parser<char, Plugin>::WriteBanner(State& xState) {
    Plugin* plugin = xState.GetPlugin();
    if (!plugin) return;
    std::ostream* stream = nullptr;
    try {
        stream = &plugin->out();
    } catch (const CLW_Message&) {
        return; // a plug-in without output gets no banner; the error itself still follows
    }
    if (stream->good()) *stream << IncompleteBanner();
}

template <class Plugin>
void CLW_Parser<char, Plugin>::RaiseIncomplete(State& xState, StateHook xOnError, const char* xProduction,
                                               const char* xSymbol) {
    WriteBanner(xState);
    if (!xState.IsNested()) {
        xState.SetStatus(11);
        (this->*xOnError)(xState);
        // Left over input must not pass silently: only a hook that handled it (a status that is
        // neither 11 nor a stop) ends the error here.
        if (xState.GetStatus() != 11 && !xState.IsStopped()) return;
    }
    Deliver<CLW_ErrorIncomplete>(xState, kIncompleteText, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorExpected(State& xState, int xId, const char* xProduction,
                                             const char* xSymbol) {
    RaiseError<CLW_ErrorExpected>(
        xState, 7, &CLW_Parser::OnError,
        [&] { return ExpectedText(xState.GetNextTokenSymbol(), xState.GetSymbol(xId)); }, xProduction,
        xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorExpected2(State& xState, int xId, const char* xProduction,
                                              const char* xSymbol) {
    RaiseError<CLW_ErrorExpected>(
        xState, 7, &CLW_Parser::OnError2,
        [&] { return ExpectedText(xState.GetNextTokenSymbol(), xState.GetSymbol(xId)); }, xProduction,
        xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorSkipExpected(State& xState, int xSkipId, const char* xProduction,
                                                 const char* xSymbol) {
    RaiseError<CLW_ErrorExpected>(
        xState, 7, &CLW_Parser::OnError,
        [&] { return SkipExpectedText(xState.GetNextTokenSymbol(), xSkipId); }, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorSkipExpected2(State& xState, int xSkipId, const char* xProduction,
                                                  const char* xSymbol) {
    RaiseError<CLW_ErrorExpected>(
        xState, 7, &CLW_Parser::OnError2,
        [&] { return SkipExpectedText(xState.GetNextTokenSymbol(), xSkipId); }, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorUnexpected(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseError<CLW_ErrorUnexpected>(
        xState, 8, &CLW_Parser::OnError, [&] { return UnexpectedText(xState.GetNextTokenSymbol()); },
        xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorUnexpected2(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseError<CLW_ErrorUnexpected>(
        xState, 8, &CLW_Parser::OnError2, [&] { return UnexpectedText(xState.GetNextTokenSymbol()); },
        xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorStandstill(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseError<CLW_ErrorStandstill>(
        xState, 5, &CLW_Parser::OnError, [] { return std::string(kNoProgressText); }, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorStandstill2(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseError<CLW_ErrorStandstill>(
        xState, 5, &CLW_Parser::OnError2, [] { return std::string(kNoProgressText); }, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorIncomplete(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseIncomplete(xState, &CLW_Parser::OnError, xProduction, xSymbol);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ErrorIncomplete2(State& xState, const char* xProduction, const char* xSymbol) {
    RaiseIncomplete(xState, &CLW_Parser::OnError2, xProduction, xSymbol);
}

template <class Plugin> void CLW_Parser<char, Plugin>::AddMessage(State& xState, const std::string& xText) {
    ReportMessage(xState, xText, xState.GetStartPos(), xState.GetEndPos(), xState.GetProductionName(),
                  xState.GetElementName(), 0);
}

template <class Plugin> void CLW_Parser<char, Plugin>::AddWarning(State& xState, const std::string& xText) {
    ReportMessage(xState, xText, xState.GetStartPos(), xState.GetEndPos(), xState.GetProductionName(),
                  xState.GetElementName(), 3);
}

template <class Plugin> void CLW_Parser<char, Plugin>::AddError(State& xState, const std::string& xText) {
    ReportMessage(xState, xText, xState.GetStartPos(), xState.GetEndPos(), xState.GetProductionName(),
                  xState.GetElementName(), 4);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::AddParseError(State& xState, const std::string& xText) {
    if (xState.IsStopped()) return;
    if (xState.UseExcept())
        throw CLW_ParseError(xText, xState.GetStartPos(), xState.GetEndPos(), xState.GetProductionName(),
                             xState.GetElementName(), 0);
    xState.SetStatus(10);
    ReportMessage(xState, xText, xState.GetStartPos(), xState.GetEndPos(), xState.GetProductionName(),
                  xState.GetElementName(), 5);
}

template <class Plugin>
void CLW_Parser<char, Plugin>::ReportMessage(State& xState, const std::string& xText, int xStart, int xEnd,
                                             const char* xProduction, const char* xSymbol, int xKind) {
    if (xKind == 5 && xState.UseExcept())
        throw CLW_ParseError(xText, xState.GetStartPos(), xState.GetEndPos(), xProduction, xSymbol, 5);
    switch (xKind) {
    case 0:
    case 2:
    case 7:
        xState.AddMessage(CLW_Message(xText, xStart, xEnd, xProduction, xSymbol, 0, 0));
        break;
    case 1:
    case 5:
    case 6:
        xState.SetStatus(10);
        xState.AddMessage(CLW_ParseError(xText, xStart, xEnd, xProduction, xSymbol, xKind == 6 ? 6 : 5));
        break;
    case 3:
        xState.AddMessage(CLW_Warning(xText, xStart, xEnd, xProduction, xSymbol, 0));
        break;
    case 4:
        xState.AddMessage(CLW_Error(xText, xStart, xEnd, xProduction, xSymbol, 0));
        break;
    default:
        break;
    }
}

} // namespace loom
