#include "tests/ui/common/screenshot.h"
#include "tests/ui/viewer/webpagewait.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/viewer.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The scheme must be known before Qt WebEngine starts.
const bool SchemeRegistered = (RegisterPreviewScheme(), true);

// A target folder with an image and a style sheet beside the page, and a page to link to.
class Viewer : public testing::Test {
protected:
    Viewer() {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(m_Target.filePath("logo.png"));
        WriteFile("site.css", "h1 { color: rgb(0, 128, 0); }");
        WriteFile("other.html", "<html><body><h1>Other</h1></body></html>");
    }

    void WriteFile(const QString& xName, const QByteArray& xContent) {
        QFile file(m_Target.filePath(xName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xContent);
    }

    bool Show(const std::string& xHtml) {
        return LoadsWith(*m_Viewer.View().page(),
                         [&] { m_Viewer.Show(xHtml, m_Target.path().toStdString()); });
    }

    QVariant Script(const QString& xScript) { return RunScript(*m_Viewer.View().page(), xScript); }

    QTemporaryDir m_Target;
    CViewer m_Viewer;
};

const std::string Page = "<html><head><link rel=\"stylesheet\" href=\"site.css\"></head><body>"
                         "<h1>Gr\xFC\xDF"
                         "e \x80 5</h1><img id=\"logo\" src=\"logo.png\">"
                         "<p><a id=\"link\" href=\"other.html\">Other page</a></p></body></html>";

TEST_F(Viewer, ShowsThePageWithItsTextImagesAndStyleSheet) {
    ASSERT_TRUE(Show(Page));
    EXPECT_TRUE(m_Viewer.isVisible());
    EXPECT_TRUE(m_Viewer.isMaximized());
    EXPECT_EQ(Script("document.querySelector('h1').textContent").toString(),
              QStringLiteral(u"Gr\u00FC\u00DFe \u20AC 5"));
    EXPECT_EQ(Script("document.getElementById('logo').naturalWidth").toInt(), 40);
    EXPECT_EQ(Script("getComputedStyle(document.querySelector('h1')).color").toString(), "rgb(0, 128, 0)");
    EXPECT_TRUE(WaitUntilPainted(m_Viewer.View()));
    SaveScreenshot(m_Viewer, "viewer");
}

TEST_F(Viewer, AClickedLinkIsNotFollowed) {
    ASSERT_TRUE(Show(Page));
    const QUrl shown = m_Viewer.View().url();
    QSignalSpy started(m_Viewer.View().page(), &QWebEnginePage::loadStarted);
    Script("document.getElementById('link').click()");
    EXPECT_FALSE(started.wait(1500));
    EXPECT_EQ(m_Viewer.View().url(), shown);
    EXPECT_EQ(Script("document.querySelector('h1').textContent").toString(),
              QStringLiteral(u"Gr\u00FC\u00DFe \u20AC 5"));
}

// More than a document handed over directly may hold. Its size is what counts, not the number
// of blocks: sixty thousand short paragraphs kept the browser laying out for seconds, and past
// the time limit on a busy machine.
TEST_F(Viewer, APageOfThreeMegabytesShows) {
    std::string paragraph = "<p>";
    for (int sentence = 0; sentence < 50; ++sentence)
        paragraph += "Menu item \xFC and a paragraph of ordinary words. ";
    paragraph += "</p>\n";
    std::string html = "<html><body>";
    while (html.size() < 3 * 1024 * 1024)
        html += paragraph;
    html += "<p id=\"last\">The end</p></body></html>";
    ASSERT_TRUE(Show(html));
    EXPECT_EQ(Script("document.getElementById('last').textContent").toString(), "The end");
}

TEST_F(Viewer, ShowingAgainReplacesTheDocument) {
    ASSERT_TRUE(Show(Page));
    ASSERT_TRUE(Show("<html><body><h1>Second</h1></body></html>"));
    EXPECT_EQ(Script("document.querySelector('h1').textContent").toString(), "Second");
}

TEST_F(Viewer, AnEmptyPreviewShowsAnEmptyPage) {
    ASSERT_TRUE(Show(""));
    EXPECT_EQ(Script("document.body.textContent").toString(), "");
}

TEST_F(Viewer, CloseClosesTheWindow) {
    ASSERT_TRUE(Show(Page));
    QPushButton* close = m_Viewer.findChild<QPushButton*>("btn_Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "&Close");
    close->click();
    EXPECT_FALSE(m_Viewer.isVisible());
}

// The browser engine starts with the first web view and must be stopped at the end: a session
// that never views needs neither.
TEST(ViewerStart, MakesNoWebViewUntilItShowsSomething) {
    CViewer viewer;
    EXPECT_EQ(viewer.findChild<QWebEngineView*>(), nullptr);
    viewer.Show("<html><body>x</body></html>", "/");
    EXPECT_NE(viewer.findChild<QWebEngineView*>(), nullptr);
    viewer.close();
}

// Once the page has the focus (a click into it), the browser takes every key it is sent.
TEST_F(Viewer, EscapeClosesTheWindowAlsoWithTheFocusInThePage) {
    ASSERT_TRUE(Show(Page));
    m_Viewer.activateWindow();
    m_Viewer.View().setFocus();
    QWidget* page = m_Viewer.View().focusProxy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); }, 5000));
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_Viewer.isVisible(); }, 2000));
}

} // namespace
