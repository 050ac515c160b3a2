#pragma once

#include <string>
#include <vector>

/// Settings and state of the diagnostic log. The program runs with the defaults, which write nothing:
/// every traced function traces at level 50, below the threshold, and error logging is off.
struct CTraceLog {
    int m_TraceLevel = 100;               ///< a trace entry of level L is written only when L > m_TraceLevel
    bool m_ErrorLogging = false;          ///< error entries are written only when true
    bool m_FileLogging = false;           ///< true: lines are appended to m_FileName; false: kept in m_Lines
    std::string m_Header;                 ///< when not empty, written once before the first line of a run
    std::string m_FileName = "error.log"; ///< the log file, relative to the current folder
    bool m_HeaderPending = true;          ///< no line has been written yet
    std::vector<std::string> m_Lines;     ///< lines written while file logging is off, each with its LF
};

/// The process-wide log; usable during static initialisation.
CTraceLog& TraceLog();

/// Level at which every traced utility writes its entry trace.
inline constexpr int TraceEntryLevel = 50;

/// Writes an entry trace of `xLevel`, indented by how far the level lies below 100.
void LogTrace(const char* xName, const char* xSource, int xLevel);

/// Writes an error entry when error logging is on; an empty text is left out of the line.
void LogError(const char* xName, const char* xSource, const std::string& xText);

/// Describes the exception being handled when it is not a std::exception:
/// "Exception <type> in file <file>at line #<line>", unknown parts written "<NULL>" and 0.
std::string GetExceptionInfo();

/// Writes one line: kind 0 "trace ", kind 1 "error ", then time, indentation, name, source and text.
/// `xIndent` and `xText` may be null; a null `xName` or `xSource` is written "<NULL>".
void WriteLogLine(int xKind, const char* xIndent, const char* xName, const char* xSource, const char* xText);
