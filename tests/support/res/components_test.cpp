/*
 * Exercises CResComponents, which binds controls to caption and hint numbers in a CResTexts set
 * and writes the current language's texts into them. FakeControl takes the place of a control and
 * records each caption, hint and font it is given, so a test can tell an untouched field from an
 * empty one. The fixture builds a four-text set in two languages and restores the process-wide
 * language afterwards. Each test inserts controls, calls ApplyLanguage, then compares what was
 * recorded or what the lookup methods return.
 */
#include "support/res/components.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Records what the binding writes into it.
struct FakeControl : CResTarget {
    // ClassName is all the binding learns of the control, so the class string alone decides which
    // setters it calls.
    explicit FakeControl(std::string xClass) : m_Class(std::move(xClass)) {}
    std::string ClassName() const override { return m_Class; }
    void SetCaption(const std::string& xs) override { m_Caption = xs; }
    void SetHint(const std::string& xs) override { m_Hint = xs; }
    // Name and character set are joined with a slash so one compare checks both.
    void SetFont(const std::string& xs, int xCharset) override {
        m_Font = xs + "/" + std::to_string(xCharset);
    }

    std::string m_Class;
    // Each stays empty until its setter is called, which the cases compare against none.
    std::optional<std::string> m_Caption, m_Hint, m_Font;
};

// Text 1 is empty in both languages, so a hint number pointing at it acts like no hint at all.
const char* const s_English[] = {"&Save website", "", "Hint text", "&Caption"};
const char* const s_German[] = {"Homepage &speichern", "", "Hinweis", "&Beschriftung"};

/// A text set of its own in both languages; restores the current language afterwards.
class ResComponentsTest : public ::testing::Test {
protected:
    ResComponentsTest() {
        m_Texts.Insert(eEnglish, std::make_unique<CResTextsArray>(s_English));
        m_Texts.Insert(eGerman, std::make_unique<CResTextsArray>(s_German));
        // English is set explicitly so results do not depend on the language an earlier test left
        // behind.
        g_eLanguage = eEnglish;
    }
    ~ResComponentsTest() override { g_eLanguage = m_Saved; }

    // Member initializers run before the constructor body, so this keeps the language in force
    // when the test began, not English.
    ELanguage m_Saved = g_eLanguage;
    CResTexts m_Texts;
};

const std::optional<std::string> none;
// The string FakeControl::SetFont records for the font name and character set 1 that ApplyLanguage
// writes.
const std::string font = "MS Sans Serif/1";

} // namespace

TEST_F(ResComponentsTest, ApplyLanguageWritesTextsByKindOfControl) {
    struct Case {
        std::string cls;
        int caption, hint;
        std::optional<std::string> wantCaption, wantHint, wantFont;
    };
    // Actions get the caption as is. Their hint is the hint text, or, when that number is missing,
    // empty or out of range, the caption with its first ampersand removed. Tool buttons, edits,
    // panels and combo boxes get no caption, only that hint. Menu items get only the caption, in
    // either spelling. Class names compare without case, and an unknown class or an out-of-range
    // caption number gets nothing, font included.
    const Case cases[] = {
        {"TAction", 0, -1, "&Save website", "Save website", none},
        {"TAction", 0, 1, "&Save website", "Save website", none},
        {"TAction", 0, 2, "&Save website", "Hint text", none},
        {"TAction", 0, 99, "&Save website", "Save website", none},
        {"TToolButton", 0, 2, none, "Hint text", none},
        {"TToolButton", 3, -1, none, "Caption", none},
        {"TLabel", 3, -1, "&Caption", none, font},
        {"TButton", 3, 2, "&Caption", "Hint text", font},
        {"TMenuitem", 3, 2, "&Caption", none, none},
        {"TMenuItem", 3, 2, "&Caption", none, none},
        {"TEdit", 3, -1, none, "Caption", font},
        {"TPanel", 3, 2, none, "Hint text", font},
        {"TComboBox", 3, -1, none, "Caption", font},
        {"tcheckbox", 3, 2, "&Caption", none, font},
        {"TRadioGroup", 3, 2, "&Caption", none, font},
        {"TRadioButton", 3, 2, "&Caption", none, font},
        {"TGroupBox", 3, 2, "&Caption", none, font},
        {"TTabSheet", 3, 2, "&Caption", none, font},
        {"TMemo", 3, 2, none, none, none},
        {"TLabelEx", 3, 2, none, none, none},
        {"TLabel", 99, 2, none, none, none},
    };
    for (const Case& c : cases) {
        // A fresh control and binding for each case keep one case's writes from showing in the
        // next.
        FakeControl control(c.cls);
        CResComponents components(&m_Texts);
        components.Insert(&control, c.caption, c.hint);
        components.ApplyLanguage();
        EXPECT_EQ(control.m_Caption, c.wantCaption) << c.cls << " " << c.caption << " " << c.hint;
        EXPECT_EQ(control.m_Hint, c.wantHint) << c.cls << " " << c.caption << " " << c.hint;
        EXPECT_EQ(control.m_Font, c.wantFont) << c.cls << " " << c.caption << " " << c.hint;
    }
}

// Given a language, ApplyLanguage sets the process-wide language before writing, so the German
// texts come out.
TEST_F(ResComponentsTest, ApplyLanguageWithLanguageSwitchesFirst) {
    FakeControl action("TAction");
    CResComponents components(&m_Texts);
    components.Insert(&action, 0, -1);
    components.ApplyLanguage(eGerman);
    EXPECT_EQ(g_eLanguage, eGerman);
    EXPECT_EQ(action.m_Caption, "Homepage &speichern");
    // Hint -1 means no hint text, so the hint is the German caption without its first ampersand.
    EXPECT_EQ(action.m_Hint, "Homepage speichern");
}

// Inserting the same control again replaces both numbers rather than adding a second entry, so
// hint -1 leaves it with no hint text.
TEST_F(ResComponentsTest, SecondInsertReplacesNumbers) {
    FakeControl label("TLabel");
    CResComponents components(&m_Texts);
    components.Insert(&label, 0, 2);
    components.Insert(&label, 3, -1);
    EXPECT_STREQ(components.GetCaptionText(&label), "&Caption");
    EXPECT_EQ(components.GetHintText(&label), nullptr);
}

// Number 4 is past the end of the four-text table: GetText gives null and GetString an empty
// string. A control never inserted has neither caption nor hint text.
TEST_F(ResComponentsTest, TextLookups) {
    CResComponents components(&m_Texts);
    FakeControl unknown("TLabel");
    EXPECT_STREQ(components.GetText(2), "Hint text");
    EXPECT_EQ(components.GetString(2), "Hint text");
    EXPECT_EQ(components.GetText(4), nullptr);
    EXPECT_EQ(components.GetString(4), "");
    EXPECT_EQ(components.GetCaptionText(&unknown), nullptr);
    EXPECT_EQ(components.GetHintText(&unknown), nullptr);
}

// With no text set, ApplyLanguage neither switches the language nor touches any control, and each
// lookup gives null.
TEST_F(ResComponentsTest, WithoutTextSetNothingHappens) {
    FakeControl label("TLabel");
    CResComponents components(nullptr);
    components.Insert(&label, 0, 2);
    components.ApplyLanguage(eGerman);
    EXPECT_EQ(g_eLanguage, eEnglish);
    EXPECT_EQ(components.GetText(0), nullptr);
    EXPECT_EQ(components.GetCaptionText(&label), nullptr);
    EXPECT_FALSE(label.m_Caption || label.m_Hint || label.m_Font);
}

// GetHint takes the hint when it is not empty. Otherwise it takes the caption with only its first
// ampersand removed, so "&a&b" keeps its second one.
TEST_F(ResComponentsTest, GetHintPrefersHintElseCaptionWithoutFirstAmpersand) {
    CResComponents components(&m_Texts);
    EXPECT_EQ(components.GetHint("&a&b", "h"), "h");
    EXPECT_EQ(components.GetHint("&a&b", ""), "a&b");
    EXPECT_EQ(components.GetHint("ab", ""), "ab");
}
