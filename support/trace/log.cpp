/*
 * Builds log lines from a time stamp, indentation, name, source and text, and delivers each to the
 * one process-wide CTraceLog. A line is appended to the log's file when file logging is on, or
 * else kept in its line list, with the header before the first delivered line. Exception
 * descriptions give the demangled type of the exception being handled.
 */
#include "log.h"

#include "support/encoding/filesystemname.h"

#include <algorithm>
#include <ctime>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <typeinfo>

CTraceLog& TraceLog() {
    // A function-local static is built on the first call, so code running during static
    // initialisation can log.
    static CTraceLog s_Log;
    return s_Log;
}

namespace {

const char* OrNull(const char* xText) {
    return xText ? xText : "<NULL>";
}

std::string LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char buffer[32];
    std::size_t length = std::strftime(buffer, sizeof buffer, "%H:%M:%S %d.%m.%Y", &parts);
    return std::string(buffer, length);
}

std::string DemangledName(const std::type_info* xType) {
    if (!xType) return "<NULL>";
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that std::free releases; on failure the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(xType->name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : xType->name();
}

void Deliver(CTraceLog& xLog, const std::string& xLine) {
    bool withHeader = xLog.m_HeaderPending && !xLog.m_Header.empty();
    if (xLog.m_FileLogging) {
        // The file is opened in append mode for each line, so no descriptor stays open between
        // lines.
        std::ofstream file(FileSystemName(xLog.m_FileName), std::ios::app);
        if (!file) return; // a log that cannot be written must not disturb the program
        if (withHeader) file << xLog.m_Header << '\n';
        file << xLine;
    } else {
        if (withHeader) xLog.m_Lines.push_back(xLog.m_Header + '\n');
        xLog.m_Lines.push_back(xLine);
    }
    // An open failure returns before this point, so the header stays pending for the next line
    // that gets written.
    xLog.m_HeaderPending = false;
}

} // namespace

void WriteLogLine(int xKind, const char* xIndent, const char* xName, const char* xSource, const char* xText) {
    std::string line = xKind == 0 ? "trace " : xKind == 1 ? "error " : "";
    line += LocalTime();
    line += ": ";
    if (xIndent) line += xIndent;
    line += OrNull(xName);
    line += ' ';
    line += OrNull(xSource);
    if (xText) {
        line += ' ';
        line += xText;
    }
    line += '\n';
    Deliver(TraceLog(), line);
}

void LogTrace(const char* xName, const char* xSource, int xLevel) {
    if (xLevel <= TraceLog().m_TraceLevel) return;
    // Level 50 gives (100 - 50) / 10 * 2 = 10 spaces; levels of 100 and above give none.
    std::string indent((100 - std::min(xLevel, 100)) / 10 * 2, ' ');
    WriteLogLine(0, indent.c_str(), xName, xSource, nullptr);
}

void LogError(const char* xName, const char* xSource, const std::string& xText) {
    if (!TraceLog().m_ErrorLogging) return;
    WriteLogLine(1, nullptr, xName, xSource, xText.empty() ? nullptr : xText.c_str());
}

std::string GetExceptionInfo() {
    // Where an exception was thrown is not recorded by the C++ run time; only its type is known.
    return "Exception " + DemangledName(abi::__cxa_current_exception_type()) + " in file <NULL>at line #0";
}
