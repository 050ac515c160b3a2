#include "site/program/programtexts.h"
#include "support/res/texts.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/platform/encoding.h"
#include "ui/platform/qtdialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodingTest, Windows1252BytesRoundTripThroughTheWidgetText) {
    // Umlauts, the euro sign, and the five bytes the code page leaves undefined.
    const std::string bytes = "Gr\xFC\xDF"
                              "e \x80 \x81\x8D\x8F\x90\x9D\r\n";
    EXPECT_EQ(FromCp1252(bytes), QString::fromUtf8("Grüße € \u0081\u008D\u008F\u0090\u009D\r\n"));
    EXPECT_EQ(ToCp1252(FromCp1252(bytes)), bytes);
}

TEST(EncodingTest, ACharacterWindows1252CannotHoldIsRefusedNotReplaced) {
    EXPECT_EQ(ToCp1252(QString::fromUtf8("Erd\u0151s")), std::nullopt);
    EXPECT_EQ(ToCp1252(QString::fromUtf8("smile \U0001F600")), std::nullopt);
}

// Every character refused is shown with its code point, once, in the order it comes; a long list
// ends with how many more there are, and the sentence with a full stop. A mark stands on a dotted
// circle; a character that shows nothing by itself, or would move or break the text around it, is
// named by its code point alone.
TEST(EncodingTest, TheRefusalShowsEachCharacterThatCannotBeStored) {
    const char* const one = "The text holds a character that Quillmark cannot store: ";
    const char* const several = "The text holds characters that Quillmark cannot store: ";
    const struct {
        ELanguage Language;
        const char* Text;
        std::string Message;
    } cases[] = {
        {eEnglish, "\U0001F600", one + std::string("\U0001F600\u00A0(U+1F600).")},
        {eEnglish, "Erd\u0151s \u0151\u0151", one + std::string("\u0151\u00A0(U+0151).")},
        {eEnglish, "Home \U0001F600\u4E2D\u0141",
         several + std::string("\U0001F600\u00A0(U+1F600), \u4E2D\u00A0(U+4E2D), \u0141\u00A0(U+0141).")},
        {eEnglish, "\u0100\u0101\u0102\u0103\u0104",
         several +
             std::string(
                 "\u0100\u00A0(U+0100), \u0101\u00A0(U+0101), \u0102\u00A0(U+0102), \u0103\u00A0(U+0103), "
                 "\u0104\u00A0(U+0104).")},
        {eEnglish, "\u0100\u0101\u0102\u0103\u0104\u0105 \u0106\u0100",
         several +
             std::string(
                 "\u0100\u00A0(U+0100), \u0101\u00A0(U+0101), \u0102\u00A0(U+0102), \u0103\u00A0(U+0103), "
                 "\u0104\u00A0(U+0104) and 2 more.")},
        {eEnglish, "e\u0301 \u202E\u3000\u2028\u0085",
         several + std::string("\u25CC\u0301\u00A0(U+0301), U+202E, U+3000, U+2028, U+0085.")},
        {eGerman, "\u0100\u0101\u0102\u0103\u0104\u0105\u0106",
         "Der Text enth\u00E4lt Zeichen, die Quillmark nicht speichern kann: \u0100\u00A0(U+0100), "
         "\u0101\u00A0(U+0101), \u0102\u00A0(U+0102), \u0103\u00A0(U+0103), \u0104\u00A0(U+0104) und 2 "
         "weitere."},
        {eGerman, "\u0151",
         "Der Text enth\u00E4lt ein Zeichen, das Quillmark nicht speichern kann: \u0151\u00A0(U+0151)."},
    };
    for (const auto& c : cases) {
        g_eLanguage = c.Language;
        EXPECT_EQ(NotStorableMessage(QString::fromUtf8(c.Text)).toStdString(), c.Message) << c.Text;
    }
    g_eLanguage = eEnglish;
}

// Where a text must go on as bytes all the same (a preview of unsaved text), each unit that cannot
// be stored is "?", and everything else is the byte the encoder gives.
TEST(EncodingTest, ReplacingWritesWhatCannotBeStoredAsAQuestionMark) {
    std::string every;
    for (int byte = 1; byte <= 0xFF; ++byte)
        every += static_cast<char>(byte);
    EXPECT_EQ(ToCp1252Replacing(FromCp1252(every)), every);
    EXPECT_EQ(ToCp1252Replacing(QString::fromUtf8("Erd\u0151s \u20AC")), "Erd?s \x80");
    EXPECT_EQ(ToCp1252Replacing(QString::fromUtf8("\U0001F600.")), "??.");
    EXPECT_EQ(ToCp1252Replacing(""), "");
}

TEST(EncodingTest, TheRefusalIsShownAsAnError) {
    CScriptedDialogs dialogs;
    EXPECT_EQ(ToCp1252OrRefuse(QString::fromUtf8("Erd\u0151s"), dialogs), std::nullopt);
    EXPECT_EQ(ToCp1252OrRefuse("plain", dialogs), "plain");
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].m_Caption, "Error");
    EXPECT_EQ(dialogs.Calls()[0].m_Text, NotStorableMessage(QString::fromUtf8("Erd\u0151s")).toStdString());
}

TEST(EncodingTest, SingleLineFieldsLoseTheirLineBreaks) {
    EXPECT_EQ(WithoutLineBreaks("first\r\nsecond\tx\n"), "firstsecond\tx");
    EXPECT_EQ(WithoutLineBreaks("a\rb"), "ab");
}

TEST(EncodingTest, ChooserFiltersBecomeQtFilters) {
    const struct {
        std::string filter;
        QString expected;
    } cases[] = {
        {"Template files (*.tpl)|*.tpl|all files (*.*)|*.*", "Template files (*.tpl);;all files (*)"},
        {"Quillmark files (*.wst)|*.wst", "Quillmark files (*.wst)"},
        {"Pages|*.htm;*.html", "Pages (*.htm *.html)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtFileFilter(c.filter), c.expected) << c.filter;
}

} // namespace
