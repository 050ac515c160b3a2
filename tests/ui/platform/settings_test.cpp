/*
 * Checks reading and writing of the program settings through CSettingsTest, whose settings folder
 * is XDG_CONFIG_HOME; the first test confirms that this is not the user's ~/.config. The tests
 * cover the INI file's place and key, the defaults when nothing is stored, the exact value that
 * selects German, how DataDir is resolved, and what applying a language changes.
 */
#include "tests/ui/common/testsettings.h"
#include "ui/platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public CSettingsTest {
protected:
    // The folder of the test binary, against which relative data folders resolve.
    static QString ProgramDir() { return QCoreApplication::applicationDirPath(); }
};

TEST_F(SettingsTest, TheSettingsLiveInThisTestsOwnFolder) {
    WriteProgramSetting("Language", "de");
    // The file sits at Loomwright/Quillmark.conf, and its keys are grouped under "Quillmark".
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Loomwright/Quillmark.conf");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_NE(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")), QDir(QDir::homePath() + "/.config"));
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("Quillmark/Language").toString(), "de");
}

TEST_F(SettingsTest, WithoutSettingsTheDataFolderIsAboveTheProgramAndTheLanguageEnglish) {
    const CProgramSettings settings = ReadProgramSettings();
    // cleanPath removes the "/..", so the expected folder is the parent of the program's folder.
    EXPECT_EQ(settings.m_DataDir, QDir::cleanPath(ProgramDir() + "/.."));
    EXPECT_EQ(settings.m_Language, eEnglish);
}

TEST_F(SettingsTest, OnlyDeExactlySelectsGerman) {
    const struct {
        const char* value;
        ELanguage expected;
    } cases[] = {{"de", eGerman}, {"DE", eEnglish}, {"de ", eEnglish}, {"en", eEnglish}, {"fr", eEnglish}};
    for (const auto& c : cases) {
        WriteProgramSetting("Language", c.value);
        EXPECT_EQ(ReadLanguageSetting(), c.expected) << c.value;
    }
}

TEST_F(SettingsTest, ARelativeDataFolderIsTakenFromTheProgramsFolderAnAbsoluteOneAsItIs) {
    const QString workingFolder = QDir::currentPath();
    WriteProgramSetting("DataDir", "data/sites");
    EXPECT_EQ(ReadProgramSettings().m_DataDir, ProgramDir() + "/data/sites");
    // The trailing slash is dropped, as the next expectation shows.
    WriteProgramSetting("DataDir", "/srv/quill/");
    EXPECT_EQ(ReadProgramSettings().m_DataDir, "/srv/quill");
    // Resolving the relative folder must not change the working folder.
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

TEST_F(SettingsTest, ApplyingGermanSetsTheTextsLanguage) {
    ApplyLanguageSetting(eGerman, *QCoreApplication::instance());
    EXPECT_EQ(g_eLanguage, eGerman);
    // Qt's own German strings are loaded as well, and the QsciScintilla editor's strings are
    // translated too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_NE(QCoreApplication::translate("QsciScintilla", "&Undo"), "&Undo");
}

} // namespace
