/*
 * Checks two input guards for constants: CheckName for a name and CheckValue for a value. Each
 * returns whether the text is taken and shows one message otherwise.
 */
#include "workspace/builders/namerule.h"

#include "tests/site/fakedialogs.h"

#include <gtest/gtest.h>

TEST(CheckName, RefusesABadNameWithOneMessage) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Only ASCII letters, digits and the underscore pass. A byte above 127, a blank, a slash or a
    // line break refuses the name, and so does the empty name.
    for (const Case& c : {Case{"img", true}, Case{"dark_Blue2", true}, Case{"_", true}, Case{"a b", false},
                          Case{"my  colour", false}, Case{"", false}, Case{"gr\xFCn", false},
                          Case{"a/b", false}, Case{"x\r\ny", false}, Case{" lead", false}}) {
        CFakeDialogs dialogs;
        EXPECT_EQ(CheckName(c.name, dialogs), c.accepted) << c.name;
        ASSERT_EQ(dialogs.m_Shown.size(), c.accepted ? 0u : 1u) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(dialogs.m_Shown[0].text,
                      "The names for constants may contain alphanumic characters or the underscore only");
            EXPECT_EQ(dialogs.m_Shown[0].caption, "Quillmark");
        }
    }
}

TEST(CheckValue, RefusesWhatTheProjectFileWouldNotGiveBack) {
    struct Case {
        std::string value;
        bool accepted;
    };
    // Only the start of the text counts: empty text, inner blanks and a "//" further on, as in the
    // address, are all accepted.
    for (const Case& c : {Case{"img", true}, Case{"", true}, Case{"a b/c d", true}, Case{"http://x/y", true},
                          Case{" img", false}, Case{"\timg", false}, Case{"// undefined", false}}) {
        CFakeDialogs dialogs;
        EXPECT_EQ(CheckValue(c.value, dialogs), c.accepted) << c.value;
        ASSERT_EQ(dialogs.m_Shown.size(), c.accepted ? 0u : 1u) << c.value;
        if (c.accepted) continue;
        EXPECT_EQ(dialogs.m_Shown[0].text,
                  "A text that begins with a blank, a tab or \"//\" is not read back from the project file.");
    }
}
