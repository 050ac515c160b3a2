#include "ui/platform/shellopen.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

/// Takes the desktop's openings for a test.
class CUrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit CUrlRecorder(const QStringList& xSchemes) : m_Schemes(xSchemes) {
        for (const QString& scheme : m_Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~CUrlRecorder() override {
        for (const QString& scheme : m_Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> m_Opened;

public slots:
    void open(const QUrl& xUrl) { m_Opened << xUrl; }

private:
    QStringList m_Schemes;
};

TEST(ShellOpenTest, AFileIsOpenedByItsLocalPathDecodedFromWindows1252) {
    CUrlRecorder recorder({"file", "https"});
    OpenDocument("/tmp/site/\xFC"
                 "ber uns.html");
    OpenAddress("https://example.org/");
    ASSERT_EQ(recorder.m_Opened.size(), 2);
    EXPECT_EQ(recorder.m_Opened[0].toLocalFile(), QString::fromUtf8("/tmp/site/über uns.html"));
    EXPECT_EQ(recorder.m_Opened[1], QUrl("https://example.org/"));
}

} // namespace

#include "shellopen_test.moc"
