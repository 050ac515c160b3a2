/*
 * Checks the process-wide trace log returned by TraceLog(). The fixture saves the log before each
 * test and restores it afterwards. Each test gets its own empty line list and log file. Tests
 * change the log's settings and then call guarded text functions or LogTrace and LogError
 * directly. They compare the stored lines in m_Lines, or the file's content, with the timestamp
 * replaced by "T" through WithoutTime.
 */
#include "support/text/text.h"
#include "support/trace/guard.h"
#include "support/trace/log.h"
#include "support/whaterror.h"

#include "tests/common/temppath.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

/// Keeps the process-wide log as it was and gives each test a log file of its own.
class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy saved here is put back in TearDown, so settings a test changes do not carry
        // over into later tests.
        m_Saved = TraceLog();
        TraceLog().m_Lines.clear();
        m_File = TestTempPath("quill_log_");
        // The file is removed first, so a test that expects no file does not see one left by an
        // earlier run.
        std::filesystem::remove(m_File);
        TraceLog().m_FileName = m_File.string();
    }
    void TearDown() override {
        TraceLog() = m_Saved;
        std::filesystem::remove(m_File);
    }
    std::string FileContent() const {
        // The file is read in binary mode, so line ends reach the comparison exactly as written.
        std::ifstream in(m_File, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CTraceLog m_Saved;
    std::filesystem::path m_File;
};

/// The line with its time "HH:MM:SS DD.MM.YYYY" replaced by "T", after checking the time's shape.
std::string WithoutTime(const std::string& xLine) {
    const std::string shape = "dd:dd:dd dd.dd.dddd";
    // The time begins at column 6, after "trace " or "error ", which are both six characters long.
    EXPECT_GE(xLine.size(), 6 + shape.size());
    for (std::size_t i = 0; i < shape.size() && 6 + i < xLine.size(); ++i) {
        char c = xLine[6 + i];
        EXPECT_TRUE(shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == shape[i])
            << xLine;
    }
    // For example, "error 12:00:00 01.01.2000: x" becomes "error T: x".
    return xLine.substr(0, 6) + "T" + xLine.substr(6 + shape.size());
}

} // namespace

TEST_F(TraceLogTest, DefaultSettingsWriteNothing) {
    TraceLog().m_FileLogging = true;
    StripQuotes("\"a\"");
    EXPECT_THROW(ExpandEscapesCopy("\\400"), CWhatError);
    // With the default settings neither the guard of StripQuotes nor the guard of ExpandEscapes
    // nor LogError writes a file, even with file logging switched on.
    LogError("name", "", "text");
    EXPECT_FALSE(std::filesystem::exists(m_File));
    TraceLog().m_FileLogging = false;
    StripQuotes("\"a\"");
    LogError("name", "", "text");
    // With file logging off, nothing is kept in memory either.
    EXPECT_TRUE(TraceLog().m_Lines.empty());
}

TEST_F(TraceLogTest, GuardedCallAppendsIndentedTraceLineToFile) {
    TraceLog().m_TraceLevel = 0;
    TraceLog().m_FileLogging = true;
    StripQuotes("x");
    // At threshold 0 the guard of StripQuotes reaches the file. Its line carries the name
    // "utltext: StripQuotes" behind ten spaces of indentation.
    EXPECT_EQ(WithoutTime(FileContent()), "trace T:           utltext: StripQuotes \n");
}

TEST_F(TraceLogTest, IndentationFollowsLevel) {
    struct Case {
        int threshold, level;
        std::string indent;
    };
    for (const Case& c :
         {Case{0, 50, "          "}, Case{0, 90, "  "}, Case{0, 95, ""}, Case{100, 150, ""}}) {
        TraceLog().m_Lines.clear();
        TraceLog().m_TraceLevel = c.threshold;
        LogTrace("n", "s", c.level);
        ASSERT_EQ(TraceLog().m_Lines.size(), 1u) << c.level;
        EXPECT_EQ(WithoutTime(TraceLog().m_Lines[0]), "trace T: " + c.indent + "n s\n") << c.level;
    }
}

TEST_F(TraceLogTest, TraceAtOrBelowThresholdIsDropped) {
    TraceLog().m_TraceLevel = 50;
    // A level equal to the threshold counts as too low, so the line is dropped.
    LogTrace("n", "", 50);
    EXPECT_TRUE(TraceLog().m_Lines.empty());
}

TEST_F(TraceLogTest, ErrorLineShapes) {
    TraceLog().m_ErrorLogging = true;
    LogError("utltext: ExpandEscapes", "", "octal value is too large");
    LogError("name", "src", "");
    LogError(nullptr, nullptr, "t");
    ASSERT_EQ(TraceLog().m_Lines.size(), 3u);
    // The line is the name, a space and the source, then a space and the text only when there is
    // text. An empty source therefore leaves two spaces, and a null pointer prints "<NULL>".
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[0]),
              "error T: utltext: ExpandEscapes  octal value is too large\n");
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[1]), "error T: name src\n");
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[2]), "error T: <NULL> <NULL> t\n");
}

TEST_F(TraceLogTest, HeaderComesOnceBeforeFirstLine) {
    TraceLog().m_HeaderPending = true;
    TraceLog().m_Header = "run";
    TraceLog().m_ErrorLogging = true;
    LogError("a", "", "");
    LogError("b", "", "");
    // Three lines: the header once, then one line for each error.
    ASSERT_EQ(TraceLog().m_Lines.size(), 3u);
    EXPECT_EQ(TraceLog().m_Lines[0], "run\n");
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[2]), "error T: b \n");
}

TEST_F(TraceLogTest, GuardLogsAndRethrowsStandardException) {
    TraceLog().m_ErrorLogging = true;
    std::string text = "a\\777b";
    EXPECT_THROW(ExpandEscapes(text), CWhatError);
    // The guards of ExpandEscapes and of nothing else saw the error.
    ASSERT_EQ(TraceLog().m_Lines.size(), 1u);
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[0]),
              "error T: utltext: ExpandEscapes  octal value is too large\n");
}

TEST_F(TraceLogTest, GuardLogsOtherExceptionByItsType) {
    TraceLog().m_ErrorLogging = true;
    // The exception thrown is an int, not a standard exception, so the guard logs it by its type
    // name and then rethrows it unchanged.
    EXPECT_THROW(TraceGuard("f", []() -> int { throw 42; }), int);
    ASSERT_EQ(TraceLog().m_Lines.size(), 1u);
    EXPECT_EQ(WithoutTime(TraceLog().m_Lines[0]), "error T: f  Exception int in file <NULL>at line #0\n");
}

TEST_F(TraceLogTest, UnwritableLogFileIsIgnored) {
    TraceLog().m_TraceLevel = 0;
    TraceLog().m_FileLogging = true;
    // This path lies in a folder that does not exist under m_File, so the log file cannot be
    // opened.
    TraceLog().m_FileName = (m_File / "missing" / "error.log").string();
    // The guarded call still returns its result.
    EXPECT_EQ(StripQuotes("'a'"), "a");
}
