#pragma once

#include "log.h"

#include <exception>

/// Writes the entry trace of a utility named `xName`; costs one comparison while tracing is off.
inline void TraceEntry(const char* xName) {
    if (TraceEntryLevel > TraceLog().m_TraceLevel) LogTrace(xName, "", TraceEntryLevel);
}

/// Runs `xBody` as the utility named `xName`: writes its entry trace, and an error entry for any
/// exception that leaves the body, which is then rethrown unchanged. Gives back the body's result.
template <class TBody> decltype(auto) TraceGuard(const char* xName, TBody&& xBody) {
    TraceEntry(xName);
    try {
        return xBody();
    } catch (const std::exception& xe) {
        LogError(xName, "", xe.what());
        throw;
    } catch (...) {
        LogError(xName, "", GetExceptionInfo());
        throw;
    }
}
