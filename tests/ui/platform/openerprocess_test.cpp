/*
 * Tests RunOpener, which starts a program on a file path and reports whether the file was shown.
 * The openers are small shell scripts written into a temporary folder. Each script first records
 * its argument in a file beside itself, then exits with a code, is killed, or keeps running. The
 * parameterised cases map each outcome to shown or not shown. The fixed tests check that the path
 * arrives unchanged and that a missing or unrunnable opener shows nothing.
 */
#include "ui/platform/openerprocess.h"

#include "tests/ui/common/openeddocuments.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct ROpenerCase {
    const char* Name;
    const char* Script; ///< the opener's body, after it noted its argument
    std::chrono::milliseconds Patience;
    bool Shown;
};

// Lets Google Test name a failing case by its Name instead of printing its bytes.
void PrintTo(const ROpenerCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class OpenerProcess : public testing::TestWithParam<ROpenerCase> {
protected:
    /// An opener in the scratch folder that notes its argument, then runs xScript.
    QString Opener(const char* xScript) const {
        const QString path = m_Folder.filePath("opener");
        // $0 is the script's own path, so the argument lands in opener.arg, where Argument() reads
        // it. printf '%s' adds no newline, so the bytes compare exactly with the path.
        WriteScript(path, QByteArray("printf '%s' \"$1\" > \"$0.arg\"\n") + xScript);
        return path;
    }
    QByteArray Argument() const {
        QFile argument(m_Folder.filePath("opener.arg"));
        // Empty when the opener never wrote the file.
        return argument.open(QIODevice::ReadOnly) ? argument.readAll() : QByteArray();
    }

    QTemporaryDir m_Folder;
};

// Cases that end by themselves are given time enough under any load; only an opener that keeps
// running is given little, as it ends never.
TEST_P(OpenerProcess, ShownWhenTheOpenerSucceedsOrKeepsRunning) {
    EXPECT_EQ(RunOpener(Opener(GetParam().Script), "/tmp/page.html", GetParam().Patience), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Ends, OpenerProcess,
                         testing::Values(ROpenerCase{"shows the file", "exit 0\n", 60s, true},
                                         ROpenerCase{"has no program for the file", "exit 3\n", 60s, false},
                                         ROpenerCase{"started a program that failed", "exit 4\n", 60s, false},
                                         ROpenerCase{"is killed", "kill -9 $$\n", 60s, false},
                                         ROpenerCase{"keeps the browser it started", "exec sleep 600\n",
                                                     100ms, true}));

TEST_F(OpenerProcess, TheOpenerIsGivenTheFilesPathAsItIs) {
    const QString file = QString::fromUtf8("/tmp/my site/\u00FCber uns.html");
    EXPECT_TRUE(RunOpener(Opener("exit 0\n"), file, 60s));
    EXPECT_EQ(Argument(), file.toUtf8());
}

TEST_F(OpenerProcess, AnOpenerThatIsNotThereOrCannotRunShowsNothing) {
    EXPECT_FALSE(RunOpener("quillmark-no-such-opener", "/tmp/page.html", 60s));
    EXPECT_FALSE(RunOpener(m_Folder.filePath("missing"), "/tmp/page.html", 60s));
    QFile notRunnable(m_Folder.filePath("plain"));
    ASSERT_TRUE(notRunnable.open(QIODevice::WriteOnly));
    notRunnable.close();
    EXPECT_FALSE(RunOpener(notRunnable.fileName(), "/tmp/page.html", 60s));
}

} // namespace
