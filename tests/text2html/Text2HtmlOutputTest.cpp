/*
 * Tests CopiedRun, which gathers pieces of one text and writes them to a stream. WriteLog records
 * each xsputn call, so a test can tell whether adjacent pieces reached the stream as one write or
 * as several.
 */
#include "text2html/Text2HtmlOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace loom::text2html {
namespace {

// Records every write that reaches the stream buffer.
class WriteLog : public std::stringbuf {
public:
    std::vector<std::string> m_Writes;

protected:
    // Records the piece and then passes it on, so str() still shows the full text.
    std::streamsize xsputn(const char* xText, std::streamsize xCount) override {
        m_Writes.emplace_back(xText, static_cast<std::size_t>(xCount));
        return std::stringbuf::xsputn(xText, xCount);
    }
};

// A run over a stream whose writes are recorded.
class CopiedRunTest : public testing::Test {
protected:
    WriteLog log;
    std::ostream out{&log};
    CopiedRun run{out};
};

// Pieces that end where the next one starts join into one write. The empty piece at 7 changes
// nothing, and the second Write adds nothing.
TEST_F(CopiedRunTest, PiecesThatFollowOnEachOtherAreWrittenAsOne) {
    const std::string text = "one two, three";
    const char* at = text.data();
    run.Add(at, at + 3);
    run.Add(at + 3, at + 7);
    run.Add(at + 7, at + 7);
    run.Add(at + 7, at + 8);
    EXPECT_TRUE(log.m_Writes.empty()) << "nothing before Write";
    run.Write();
    run.Write();
    EXPECT_EQ(log.m_Writes, std::vector<std::string>({"one two,"}));
}

// A piece that does not start where the gathered run ends comes out as a separate write. The
// reversed piece from 3 to 1 adds no text, leaving "abef".
TEST_F(CopiedRunTest, APieceElsewhereWritesTheGatheredOnesFirst) {
    const std::string text = "abcdef";
    const char* at = text.data();
    run.Add(at, at + 2);
    run.Add(at + 4, at + 6);
    run.Add(at + 3, at + 1);
    run.Write();
    EXPECT_EQ(log.m_Writes, std::vector<std::string>({"ab", "ef"}));
    EXPECT_EQ(log.str(), "abef");
}

} // namespace
} // namespace loom::text2html
