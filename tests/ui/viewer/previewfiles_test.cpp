// The files a preview's document names, as a layout or a page may name them: the preview shows what
// it can read as a regular file and leaves out the rest, without waiting on a FIFO or filling the
// memory from /dev/zero.

#include "tests/ui/viewer/webpagewait.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/quicklookview.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The scheme must be known before Qt WebEngine starts.
const bool SchemeRegistered = (RegisterPreviewScheme(), true);

/// Another program that writes into the FIFO xPath, and counts the readers it finds there: a reader
/// that waits for a writer gets one (and the end of the file), so that its test fails instead of
/// hanging.
class CFifoWriter {
public:
    explicit CFifoWriter(const QString& xPath) : m_Path(QFile::encodeName(xPath)) {
        EXPECT_EQ(::mkfifo(m_Path.constData(), 0600), 0);
        m_Thread = std::thread([this] {
            while (!m_Stop) {
                // Without a reader the open fails at once.
                const int fifo = ::open(m_Path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fifo >= 0) {
                    ++m_Readers;
                    ::close(fifo);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~CFifoWriter() {
        m_Stop = true;
        m_Thread.join();
    }
    CFifoWriter(const CFifoWriter&) = delete;
    CFifoWriter& operator=(const CFifoWriter&) = delete;

    /// The readers found so far.
    int Readers() const { return m_Readers; }

private:
    QByteArray m_Path;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Readers{0};
    std::thread m_Thread;
};

struct RNamedFile {
    const char* Name;
    const char* Source; ///< the image's address, Windows-1252; FOLDER stands for the document's folder
    bool Shown;
};

void PrintTo(const RNamedFile& xFile, std::ostream* xOut) {
    *xOut << xFile.Name;
}

class PreviewFiles : public testing::TestWithParam<RNamedFile> {
protected:
    PreviewFiles() {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const QString& name : {QStringLiteral(u"gr\u00FC\u00DFe.png"), QStringLiteral(u"\u65E5.png")})
            EXPECT_TRUE(picture.save(m_Folder.filePath(name)));
    }

    /// Shows xHtml from the folder; true when it loaded.
    bool Show(const std::string& xHtml) {
        return LoadsWith(*m_View.page(), [&] { m_View.ShowHtml(xHtml, m_Folder.path().toStdString()); });
    }
    QVariant Script(const QString& xScript) { return RunScript(*m_View.page(), xScript); }

    QTemporaryDir m_Folder;
    CQuickLookView m_View;
};

TEST_P(PreviewFiles, ShowOnlyWhatIsReadAsARegularFile) {
    const CFifoWriter writer(m_Folder.filePath("pipe"));
    std::string source = GetParam().Source;
    if (const auto folder = source.find("FOLDER"); folder != std::string::npos)
        source.replace(folder, 6, m_Folder.path().toStdString());
    ASSERT_TRUE(
        Show("<html><body><img id=\"named\" src=\"" + source + "\"><p id=\"text\">Text</p></body></html>"));
    EXPECT_EQ(Script("document.getElementById('text').textContent").toString(), "Text");
    EXPECT_EQ(Script("document.getElementById('named').naturalWidth").toInt(), GetParam().Shown ? 40 : 0);
    EXPECT_EQ(writer.Readers(), 0) << "the FIFO was opened";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, PreviewFiles, testing::Values(
    RNamedFile{"a picture", "gr\xFC\xDF" "e.png", true},
    RNamedFile{"a picture named with a character Windows-1252 cannot hold", "&#26085;.png", false},
    RNamedFile{"a FIFO", "pipe", false},
    RNamedFile{"an endless device", "/dev/zero", false},
    RNamedFile{"a picture as a file address", "file://FOLDER/gr\xFC\xDF" "e.png", true},
    RNamedFile{"a FIFO as a file address", "file://FOLDER/pipe", false},
    RNamedFile{"an endless device as a file address", "file:///dev/zero", false}));
// clang-format on

} // namespace
