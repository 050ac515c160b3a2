// A file that cannot be read is named with the reason, as a file that cannot be written is.

#include "site/program/fileerrortext.h"

#include "site/program/programtexts.h"
#include "support/res/texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

namespace {

struct RReadErrorCase {
    RFileRead read;
    ELanguage language;
    const char* text;
};

// clang-format off
const RReadErrorCase kReadErrorCases[] = {
    {{EReadFailure::System, ENOENT, 0, {}}, eEnglish, "Could not open file: /s/t.txt\nNo such file or directory"},
    {{EReadFailure::System, EACCES, 0, {}}, eEnglish, "Could not open file: /s/t.txt\nPermission denied"},
    {{EReadFailure::System, EACCES, 0, {}}, eGerman, "Datei konnte nicht ge\xF6" "ffnet werden: /s/t.txt\nPermission denied"},
    {{EReadFailure::NotRegular, 0, 0, {}}, eEnglish, "This is not a regular file: /s/t.txt"},
    {{EReadFailure::TooLarge, 0, 68719476736, {}}, eEnglish,
     "This file is too large to be read (68719476736 bytes, at most 268435456): /s/t.txt"},
    {{EReadFailure::TooLarge, 0, 68719476736, {}}, eGerman,
     "Diese Datei ist zu gro\xDF, um gelesen zu werden (68719476736 Bytes, h\xF6" "chstens 268435456): /s/t.txt"},
    {{EReadFailure::Locked, 0, 0, {}}, eEnglish,
     "Could not open file: /s/t.txt\nAnother program is using the file, so it was left as it was. Try again once that program is done with it."},
    {{EReadFailure::Locked, 0, 0, {}}, eGerman,
     "Datei konnte nicht ge\xF6" "ffnet werden: /s/t.txt\nEin anderes Programm verwendet die Datei, daher blieb sie unver\xE4ndert. Versuchen Sie es erneut, sobald dieses Programm sie nicht mehr verwendet."},
    {{EReadFailure::LinkRefused, EACCES, 0, "/tmp/./t.txt"}, eEnglish,
     "Could not open file: /s/t.txt\nThe link /tmp/t.txt was not followed, so nothing was read through it: another user made it in a shared folder that everyone may write to, where such a link could lead to any file you may read, and what is read could be shown to others."},
    {{EReadFailure::LinkRefused, EACCES, 0, "/tmp/t.txt"}, eGerman,
     "Datei konnte nicht ge\xF6" "ffnet werden: /s/t.txt\nDer Link /tmp/t.txt wurde nicht verfolgt, daher wurde nichts durch ihn gelesen: Ein anderer Benutzer hat ihn in einem gemeinsamen Verzeichnis angelegt, in das jeder schreiben darf, und dort k\xF6nnte ein solcher Link auf jede Datei f\xFChren, die Sie lesen d\xFCrfen, und das Gelesene k\xF6nnte anderen gezeigt werden."},
};
// clang-format on

TEST(ReadErrorText, NamesTheFileAndWhyItWasNotRead) {
    for (const RReadErrorCase& c : kReadErrorCases) {
        const ELanguage kept = std::exchange(g_eLanguage, c.language);
        const std::string text = ReadErrorText("/s/t.txt", c.read);
        g_eLanguage = kept;
        EXPECT_EQ(text, c.text);
    }
}

// A text with a second name in a shared folder, and one whose name other files kept taking, are named
// so in the language chosen, never as a file another program uses.
TEST(ReadErrorText, ASecondNameAndANameThatKeptChangingAreNamedSo) {
    const struct {
        RFileRead read;
        EProgramText because;
    } cases[] = {{{EReadFailure::SecondName, EACCES, 0, {}}, txtSecondNameNotRead},
                 {{EReadFailure::NameKeptChanging, ESTALE, 0, {}}, txtNameChangingNotRead}};
    for (const auto& c : cases) {
        for (const ELanguage language : {eEnglish, eGerman}) {
            const ELanguage kept = std::exchange(g_eLanguage, language);
            const std::string text = ReadErrorText("/s/./t.txt", c.read);
            EXPECT_EQ(text, ProgramText(txtCouldNotOpenFile) + "/s/t.txt\n" + ProgramText(c.because));
            EXPECT_EQ(text.find(ProgramText(txtFileInUse)), std::string::npos);
            g_eLanguage = kept;
        }
    }
}

TEST(FileErrorTexts, NameTheFilePlainly) {
    EXPECT_EQ(ReadErrorText("/s/./x/../t.txt", {EReadFailure::NotRegular, 0, 0, {}}),
              "This is not a regular file: /s/t.txt");
    CReplacementFile file("/no-such-folder-of-quillmark/./site/../index.html");
    EXPECT_EQ(FileErrorText(file, "/no-such-folder-of-quillmark/./site/../index.html"),
              "Could not open file: /no-such-folder-of-quillmark/index.html\nNo such file or directory");
    // A device in the file's place is no file to write: it is named so, as a read names it.
    CReplacementFile device("/dev/null");
    EXPECT_EQ(FileErrorText(device, "/dev/./null"), "This is not a regular file: /dev/null");
}

// Copies that interrupted writes left are named in one text, a paragraph each, in the language
// chosen.
TEST(FileErrorTexts, LeftCopiesAreNamedOneParagraphEach) {
    const std::vector<RKeptCopy> copies{{"/s/./a.html", "/s/a.html.quill-old-7-1"},
                                        {"/s/b.html", "/s/b.html.quill-old-7-2"}};
    EXPECT_EQ(
        LeftCopiesText(copies),
        "A write of the file /s/a.html was interrupted, which may have left it incomplete. The text it had "
        "before is kept whole in: /s/a.html.quill-old-7-1\n\nA write of the file /s/b.html was interrupted, "
        "which may have left it incomplete. The text it had before is kept whole in: "
        "/s/b.html.quill-old-7-2");
    const ELanguage kept = std::exchange(g_eLanguage, eGerman);
    const std::string german = LeftCopiesText({copies[1]});
    g_eLanguage = kept;
    EXPECT_EQ(german, "Das Schreiben der Datei /s/b.html wurde unterbrochen und hat sie m\xF6glicherweise "
                      "unvollst\xE4ndig hinterlassen. Ihr vorheriger Text ist vollst\xE4ndig erhalten in: "
                      "/s/b.html.quill-old-7-2");
    EXPECT_EQ(LeftCopiesText({}), "");
}

// A copy beside a file mounted over its name lies in a folder that may not outlive its container:
// the text says so, and names the mount point.
TEST(FileErrorTexts, ACopyBesideAMountPointIsNamedSo) {
    EXPECT_EQ(LeftCopiesText({{"/box/a.txt", "/box/a.txt.quill-old-7-1", true}}),
              "A write of the file /box/a.txt was interrupted, which may have left it incomplete. The text "
              "it had before is kept whole in: /box/a.txt.quill-old-7-1\nThe file is mounted over its name "
              "from elsewhere, as a container's volume is, so this copy lies beside the mount point, in a "
              "folder that may not outlive the container. The mount point: /box/a.txt");
}

// A file not written as a link on its way is not followed: the file and the link are named
// plainly, in the language chosen.
TEST(FileErrorTexts, ALinkNotFollowedIsNamedWithTheFile) {
    EXPECT_EQ(
        LinkRefusedText("/tmp/./site/p0.html", "/tmp/site/x/../p0.html"),
        "Could not open file: /tmp/site/p0.html\nThe link /tmp/site/p0.html was not followed, so nothing "
        "was written through it: another user made it in a shared folder that everyone may write to, "
        "where such a link could lead a save to any file you may write.");
    const ELanguage kept = std::exchange(g_eLanguage, eGerman);
    const std::string german = LinkRefusedText("/tmp/site/p0.html", "/tmp/site");
    g_eLanguage = kept;
    EXPECT_EQ(german,
              "Datei konnte nicht ge\xF6"
              "ffnet werden: /tmp/site/p0.html\nDer Link /tmp/site wurde nicht verfolgt, daher wurde "
              "nichts durch ihn geschrieben: Ein anderer Benutzer hat ihn in einem gemeinsamen "
              "Verzeichnis angelegt, in das jeder schreiben darf, und dort k\xF6nnte ein solcher Link "
              "eine Speicherung auf jede Datei lenken, die Sie schreiben d\xFC"
              "rfen.");
}

} // namespace
