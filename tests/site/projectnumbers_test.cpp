// Every number that a project file holds: one that the program can hold is read and written back
// as it stood; one beyond it is a parse error at the number, so that no save can change it.

#include "fakedialogs.h"
#include "projectfixtures.h"
#include "site/projectfile/projectloader.h"
#include "site/projectfile/projectwriter.h"
#include "site/projectfile/websiteparser.h"
#include "tests/common/temppath.h"

#include "runtime/CLW_Message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

const std::string kGolden = ReadProjectFixture("golden.wst");

// A key of the golden file and the value it has there.
struct KeyCase {
    const char* Name;
    const char* Line;    ///< the golden file's text up to the value, unique in the file
    const char* Golden;  ///< the value there
    const char* InRange; ///< another value the program holds, which a save writes back as it is
    const char* Message; ///< the error for a number beyond the int range
};

void PrintTo(const KeyCase& xCase, std::ostream* xOut) {
    *xOut << xCase.Name;
}

// The golden file with xValue in place of the key's value.
std::string With(const KeyCase& xCase, const std::string& xValue) {
    return Replaced(kGolden, std::string(xCase.Line) + xCase.Golden, xCase.Line + xValue);
}

// Where xValue stands after the key's line in xText.
int PositionOf(const KeyCase& xCase, const std::string& xText, const std::string& xValue) {
    return static_cast<int>(xText.find(xCase.Line + xValue) + std::string(xCase.Line).size());
}

// What a save writes after the project file xText (LF line ends) was loaded; LF line ends.
std::string LoadedAndSaved(const std::string& xText) {
    const std::filesystem::path dir = TestTempPath("quill_numbers_");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "site.wst").string();
    WriteCrLf(path, xText);
    CProjectState project;
    CFakeDialogs dialogs;
    const bool loaded = LoadWebSite(project, dialogs, path);
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(dialogs.m_Shown.size(), 0u) << dialogs.m_Shown.front().text;
    if (!project.m_Pages.GetWebSite()) return "";
    std::ostringstream saved;
    WriteProject(project, saved);
    std::string text = saved.str();
    std::erase(text, '\r');
    return text;
}

struct RFailure {
    std::string Text;
    int Kind = 0;
    int Start = -1;
    int End = -1;
};

// The error that parsing xText ends with; an empty text when it succeeds.
RFailure ParseFailure(const std::string& xText) {
    try {
        CLW_Plugin_WebSite plugin;
        loom::CWebSiteParser().ParseWebSite(xText.data(), xText.data() + xText.size(), &plugin);
    } catch (const loom::CLW_Message& e) {
        return {e.GetText(), e.GetKind(), e.GetStartPos(), e.GetEndPos()};
    }
    return {};
}

const char* const kNumberTooLarge = "The number is too large (at most 2147483647)";
const char* const kVersionTooLarge = "The version number is too large";

// Flags are numbers in the file that the program holds as 0 or 1.
const KeyCase kNumbers[] = {
    {"version, first", "Quillmark VERSION = ", "1", "2147483647", kVersionTooLarge},
    {"version, second", "Quillmark VERSION = 1.", "1", "2147483647", kVersionTooLarge},
    {"version, third", "Quillmark VERSION = 1.1.", "2", "2147483647", kVersionTooLarge},
    {"menu style", "USE_EXTERNAL_MENU_CSS\nMENUSTYLE = ", "3", "3", kNumberTooLarge},
    {"menu left margin", "COLOR = white\nLEFT = ", "5", "2147483647", kNumberTooLarge},
    {"menu top margin", "TOP = ", "10", "2147483647", kNumberTooLarge},
    {"menu width", "WIDTH = ", "150", "2147483647", kNumberTooLarge},
    {"menu item left margin", "COLOR = navy\nLEFT = ", "2", "2147483647", kNumberTooLarge},
    {"menu item font size", "NAME = Times New Roman\nSIZE = ", "12", "2147483647", kNumberTooLarge},
    {"menu item bold", "SIZE = 12\nBOLD = ", "1", "0", kNumberTooLarge},
    {"menu item italic", "BOLD = 1\nITALIC = ", "1", "0", kNumberTooLarge},
    {"menu item underline", "ITALIC = 1\nUNDERLINE = ", "1", "0", kNumberTooLarge},
    {"font size", "TAG = h1\nNAME = Arial\nSIZE = ", "24", "2147483647", kNumberTooLarge},
    {"font bold", "SIZE = 24\nBOLD = ", "1", "0", kNumberTooLarge},
    {"font italic", "SIZE = 16\nBOLD = 0\nITALIC = ", "1", "0", kNumberTooLarge},
    {"font underline", "SIZE = 13\nBOLD = 0\nITALIC = 0\nUNDERLINE = ", "1", "0", kNumberTooLarge},
    {"page is HTML", "TEXT_FILE = start.txt\n  IS_HTML = ", "0", "1", kNumberTooLarge},
    {"page converted by the engine", "IS_HTML = 0\n  LOOMWRIGHT = ", "1", "0", kNumberTooLarge},
    {"page listed in the menu", "SHOW_IN_MENU = ", "0", "1", kNumberTooLarge},
    {"page shows the menu", "SHOW_MENU = ", "0", "1", kNumberTooLarge},
};

class ProjectNumbers : public testing::TestWithParam<KeyCase> {};

TEST_P(ProjectNumbers, NumberTheProgramHoldsIsWrittenBackAsItStood) {
    const std::string text = With(GetParam(), GetParam().InRange);
    // The header always gives the program's own version.
    const bool version = std::string(GetParam().Line).starts_with("Quillmark");
    EXPECT_EQ(LoadedAndSaved(text), version ? kGolden : text);
}

TEST_P(ProjectNumbers, NumberBeyondTheIntRangeIsAParseErrorAtTheNumber) {
    for (const std::string number : {"2147483648", "99999999999999999999999999"}) {
        SCOPED_TRACE(number);
        const std::string text = With(GetParam(), number);
        const int start = PositionOf(GetParam(), text, number);
        const RFailure failure = ParseFailure(text);
        EXPECT_EQ(failure.Text, GetParam().Message);
        EXPECT_EQ(failure.Kind, 5);
        EXPECT_EQ(failure.Start, start);
        EXPECT_EQ(failure.End, start + static_cast<int>(number.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, ProjectNumbers, testing::ValuesIn(kNumbers));

// MENUSTYLE is free text in the grammar: a sign is part of it.
TEST(ProjectNumbers, MenuStyleBelowTheIntRangeIsAParseErrorAtTheNumber) {
    const KeyCase style = kNumbers[3];
    const std::string text = With(style, "-2147483649");
    const RFailure failure = ParseFailure(text);
    EXPECT_EQ(failure.Text, kNumberTooLarge);
    EXPECT_EQ(failure.Start, PositionOf(style, text, "-2147483649"));
    EXPECT_EQ(ParseFailure(With(style, "-2147483648")).Text, "");
}

// Colours are six hexadecimal digits, which the program always holds; one of seven is no colour
// and an error where it stands.
const KeyCase kColours[] = {
    {"menu colour", "MENUSTYLE = 3\nCOLOR = ", "white", "#FFFFFE", "EOL expected"},
    {"menu item colour", "MAINMENU\nCOLOR = ", "#FF8000", "#000001", "EOL expected"},
    {"menu item font colour", "UNDERLINE = 1\nCOLOR = ", "#1A2B3C", "#FEDCBA", "EOL expected"},
    {"colour variable", "CONSTANT = bgcolor\nCOLOR = ", "#aabbcc", "#ffffff", "EOL expected"},
    {"font colour", "UNDERLINE = 1\nCOLOR = ", "#123456", "#0a0B0c", "EOL expected"},
};

class ProjectColours : public testing::TestWithParam<KeyCase> {};

TEST_P(ProjectColours, ColourIsWrittenBackAsItStood) {
    const std::string text = With(GetParam(), GetParam().InRange);
    EXPECT_EQ(LoadedAndSaved(text), text);
}

TEST_P(ProjectColours, SeventhDigitIsAParseErrorAtTheColour) {
    const std::string colour = std::string(GetParam().InRange) + "0";
    const std::string text = With(GetParam(), colour);
    const RFailure failure = ParseFailure(text);
    EXPECT_EQ(failure.Text, GetParam().Message);
    EXPECT_EQ(failure.Start, PositionOf(GetParam(), text, colour));
}

INSTANTIATE_TEST_SUITE_P(EveryColour, ProjectColours, testing::ValuesIn(kColours));

} // namespace
