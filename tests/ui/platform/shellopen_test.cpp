/*
 * Checks OpenDocument and OpenAddress. File openings are captured by COpenedDocuments and web
 * addresses by an https handler registered with QDesktopServices. The parameterised cases put
 * CXdgOpenOnPath, a fake xdg-open with a chosen exit status or none at all, in front of
 * OpenDocument to see when a file counts as shown.
 */
#include "ui/platform/shellopen.h"

#include "tests/ui/common/openeddocuments.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

namespace {

/// Takes the desktop's openings of web addresses for a test.
class CUrlRecorder : public QObject {
    Q_OBJECT
public:
    // setUrlHandler invokes "open" by name, so it has to be a slot; Q_OBJECT and the moc include
    // at the file's end provide that.
    CUrlRecorder() { QDesktopServices::setUrlHandler("https", this, "open"); }
    // Unregistering keeps later openings from reaching a destroyed recorder.
    ~CUrlRecorder() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> m_Opened;

public slots:
    void open(const QUrl& xUrl) { m_Opened << xUrl; }
};

TEST(ShellOpenTest, AFileIsOpenedByItsLocalPathDecodedFromWindows1252) {
    COpenedDocuments opened;
    // The literal is split because a hex escape runs on over hex digits, and "b" and "e" are hex
    // digits, so "\xFCber" would not end after FC.
    EXPECT_TRUE(OpenDocument("/tmp/site/\xFC"
                             "ber uns.html"));
    EXPECT_EQ(opened.m_Paths, QStringList{QString::fromUtf8("/tmp/site/über uns.html")});
}

TEST(ShellOpenTest, AnAddressOpensInTheBrowser) {
    CUrlRecorder recorder;
    OpenAddress("https://example.org/");
    EXPECT_EQ(recorder.m_Opened, QList<QUrl>{QUrl("https://example.org/")});
}

struct RDesktopCase {
    const char* Name;
    std::optional<int> Status; ///< how xdg-open ends; none: there is no xdg-open
    bool Shown;
};

// Makes gtest print a case by its name instead of its bytes.
void PrintTo(const RDesktopCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

class DesktopOpener : public testing::TestWithParam<RDesktopCase> {};

// A desktop whose xdg-open cannot show a file is one without a program for it.
TEST_P(DesktopOpener, AFileIsShownOnlyWhenXdgOpenSucceeds) {
    const CXdgOpenOnPath xdgOpen(GetParam().Status);
    EXPECT_EQ(OpenDocument("/tmp/site/index.html"), GetParam().Shown);
    // Status is tested for presence, not value: 0 and 3 both reach xdg-open once, and only the
    // missing program records nothing.
    EXPECT_EQ(xdgOpen.Paths(), GetParam().Status ? QStringList{"/tmp/site/index.html"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopOpener,
                         testing::Values(RDesktopCase{"shows it", 0, true},
                                         RDesktopCase{"has no method for it", 3, false},
                                         RDesktopCase{"has no xdg-open", std::nullopt, false}));

} // namespace

#include "shellopen_test.moc"
