#include "tests/ui/common/testsettings.h"
#include "ui/viewer/helppage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records the files the desktop is asked to open.
class CHelpOpenings : public QObject {
    Q_OBJECT
public:
    CHelpOpenings() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~CHelpOpenings() override { QDesktopServices::unsetUrlHandler("file"); }
    QStringList m_Opened;

public slots:
    void open(const QUrl& xUrl) { m_Opened << xUrl.toLocalFile(); }
};

// An installation: the program's folder "bin" beside "Help".
class Help : public testing::Test {
protected:
    Help() {
        QDir(m_Root.path()).mkpath("bin");
        WriteProgramSetting("Language", "en");
    }

    QString Program() const { return m_Root.filePath("bin"); }

    QString AddPage(const QString& xRelative) {
        const QString path = m_Root.filePath(xRelative);
        QDir().mkpath(QFileInfo(path).path());
        QFile page(path);
        page.open(QIODevice::WriteOnly);
        return path;
    }

    QTemporaryDir m_Root;
    CHelpOpenings m_Openings;
};

TEST_F(Help, OpensTheEnglishPage) {
    const QString english = AddPage("Help/English/Start_en.html");
    AddPage("Help/German/Start_ge.html");
    EXPECT_TRUE(OpenHelp(Program()));
    EXPECT_EQ(m_Openings.m_Opened, QStringList{english});
}

TEST_F(Help, ReadsTheLanguageAgainAndOpensTheGermanPage) {
    AddPage("Help/English/Start_en.html");
    const QString german = AddPage("Help/German/Start_ge.html");
    WriteProgramSetting("Language", "de");
    EXPECT_TRUE(OpenHelp(Program()));
    EXPECT_EQ(m_Openings.m_Opened, QStringList{german});
}

TEST_F(Help, SaysNothingWhenThePageIsMissing) {
    AddPage("Help/German/Start_ge.html"); // not the language in use
    EXPECT_FALSE(OpenHelp(Program()));
    EXPECT_TRUE(m_Openings.m_Opened.isEmpty());
}

} // namespace

#include "helppage_test.moc"
