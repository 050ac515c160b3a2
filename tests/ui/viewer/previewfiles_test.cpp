// The files a preview's document names, as a layout or a page may name them: the preview shows what
// it can read as a regular file and leaves out the rest, without waiting on a FIFO or filling the
// memory from /dev/zero.

#include "tests/ui/viewer/webpagewait.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/quicklookview.h"

#include <QBuffer>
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

QByteArray Picture() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

/// Another program that writes a picture into the FIFO xPath for every reader that opens it, until
/// it goes: a reader that opened the FIFO shows the picture, and one that waits for a writer gets one,
/// so that its test fails instead of hanging.
class CPictureWriter {
public:
    explicit CPictureWriter(const QString& xPath) : m_Path(QFile::encodeName(xPath)) {
        EXPECT_EQ(::mkfifo(m_Path.constData(), 0600), 0);
        m_Thread = std::thread([this] {
            const QByteArray picture = Picture();
            while (!m_Stop) {
                // Without a reader the open fails at once.
                const int fifo = ::open(m_Path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fifo < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                if (::write(fifo, picture.constData(), picture.size()) != picture.size()) m_Stop = true;
                ::close(fifo);
            }
        });
    }
    ~CPictureWriter() {
        m_Stop = true;
        m_Thread.join();
    }
    CPictureWriter(const CPictureWriter&) = delete;
    CPictureWriter& operator=(const CPictureWriter&) = delete;

private:
    QByteArray m_Path;
    std::atomic<bool> m_Stop{false};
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
        for (const QString& name : {QStringLiteral(u"gr\u00FC\u00DFe.png"), QStringLiteral(u"\u65E5.png")})
            EXPECT_TRUE(QImage::fromData(Picture()).save(m_Folder.filePath(name)));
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
    const CPictureWriter writer(m_Folder.filePath("pipe"));
    std::string source = GetParam().Source;
    if (const auto folder = source.find("FOLDER"); folder != std::string::npos)
        source.replace(folder, 6, m_Folder.path().toStdString());
    ASSERT_TRUE(
        Show("<html><body><img id=\"named\" src=\"" + source + "\"><p id=\"text\">Text</p></body></html>"));
    EXPECT_EQ(Script("document.getElementById('text').textContent").toString(), "Text");
    EXPECT_EQ(Script("document.getElementById('named').naturalWidth").toInt(), GetParam().Shown ? 40 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, PreviewFiles, testing::Values(
    RNamedFile{"a picture", "gr\xFC\xDF" "e.png", true},
    RNamedFile{"a picture named with a character Windows-1252 cannot hold", "&#26085;.png", false},
    RNamedFile{"a FIFO", "pipe", false},
    RNamedFile{"an endless device", "/dev/zero", false}));
// clang-format on

} // namespace
