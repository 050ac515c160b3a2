#include "workspace/project/propertyfields.h"

#include "workspace/builders/namerule.h"

#include "openprojectfixture.h"
#include "tests/common/quotedtext.h"
#include "tests/site/ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

using F = EPropertyField;

struct FieldCase {
    EPropertyField Field;
    bool MarksRecord;
};

void PrintTo(const FieldCase& xCase, std::ostream* xOut) {
    *xOut << "field " << static_cast<int>(xCase.Field);
}

// A saved project: a relative path stays relative to its folder.
class PropertyFields : public OpenProjectTest, public testing::WithParamInterface<FieldCase> {
protected:
    PropertyFields() { m_Open.m_Project.m_AbsBaseDir = m_Open.m_Project.m_RelBaseDir = "/site"; }
    bool IsSiteField() const { return GetParam().Field <= F::SiteKeywords; }
};

// Every field marks the project; the record is marked where its preview shows the field.
TEST_P(PropertyFields, StoreTheTextAndSetTheirFlags) {
    const FieldCase& c = GetParam();
    if (!IsSiteField()) m_Open.Select(&Node("A1"));
    const bool& recordModified = IsSiteField() ? Site().Modified : Page("A1").Modified;
    ASSERT_TRUE(SetField(m_Open, c.Field, "new text", m_Dialogs));
    EXPECT_EQ(FieldText(m_Open, c.Field), "new text");
    EXPECT_EQ(recordModified, c.MarksRecord);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(Changed());
}

INSTANTIATE_TEST_SUITE_P(Fields, PropertyFields,
                         testing::Values(FieldCase{F::SiteTitle, false}, FieldCase{F::LayoutFile, false},
                                         FieldCase{F::TargetDirectory, false},
                                         FieldCase{F::SiteDescription, true},
                                         FieldCase{F::SiteKeywords, true}, FieldCase{F::PageTitle, true},
                                         FieldCase{F::TextFile, true}, FieldCase{F::PageDescription, true},
                                         FieldCase{F::PageKeywords, true}, FieldCase{F::LoomProject, true}));

// A site never saved, with the data folder's sub-folders in place.
class TypedPaths : public OpenProjectTest {
protected:
    TypedPaths() {
        for (const char* sub : {"Websites", "Layouts", "Loomwright/HTML_Converter"})
            m_Folder.Write(std::string("data/") + sub + "/file", "");
        m_Open.m_DataDir = m_Folder.Path("data");
        m_Open.m_HomeDir = m_Folder.Path("home");
        m_Open.Select(&Node("A1"));
    }

    TempFolder m_Folder;
};

// A relative path in a site without a folder is stored as typed while it is edited; when its
// typing ends, it is taken from where the field's chooser starts, never from the folder the
// program was started in.
TEST_F(TypedPaths, AreTakenFromTheFolderTheirChooserStartsInWhenTheirTypingEnds) {
    const struct {
        EPropertyField Field;
        const char* Typed;
        const char* Stored; ///< in the scratch folder
    } cases[] = {
        {F::LayoutFile, "main.tpl", "data/Layouts/main.tpl"},
        {F::TargetDirectory, "out", "data/out"},
        {F::TextFile, "texts/a.txt", "data/Websites/texts/a.txt"},
        {F::LoomProject, "../p.lwp", "data/Loomwright/p.lwp"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetField(m_Open, c.Field, c.Typed, m_Dialogs));
        EXPECT_EQ(FieldText(m_Open, c.Field), c.Typed);
        m_Open.m_Project.ResetModified();
        EXPECT_TRUE(FinishPathField(m_Open, c.Field)) << c.Typed;
        EXPECT_EQ(FieldText(m_Open, c.Field), m_Folder.Path(c.Stored));
        EXPECT_TRUE(Modified());
        EXPECT_FALSE(FinishPathField(m_Open, c.Field)) << "ended already";
    }
    EXPECT_TRUE(m_Dialogs.m_Shown.empty());
}

// Only a relative path the project has no folder for changes: an absolute one, one of another
// system, a path in a saved project and a text that is no path stay as typed.
TEST_F(TypedPaths, OtherTextsStayAsTyped) {
    const struct {
        EPropertyField Field;
        const char* Typed;
    } cases[] = {
        {F::TextFile, "/srv/texts/a.txt"}, {F::LayoutFile, "C:\\site\\main.tpl"}, {F::TextFile, ""},
        {F::PageTitle, "texts/a"},         {F::PageDescription, "a.txt"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetField(m_Open, c.Field, c.Typed, m_Dialogs));
        EXPECT_FALSE(FinishPathField(m_Open, c.Field)) << c.Typed;
        EXPECT_EQ(FieldText(m_Open, c.Field), c.Typed);
    }
    m_Open.m_Project.m_AbsBaseDir = m_Open.m_Project.m_RelBaseDir = m_Folder.Path("project");
    SetField(m_Open, F::TextFile, "texts/a.txt", m_Dialogs);
    EXPECT_FALSE(FinishPathField(m_Open, F::TextFile));
    EXPECT_EQ(FieldText(m_Open, F::TextFile), "texts/a.txt");
}

// The text file's chooser starts beside the page's own file: a name typed over it, keystroke by
// keystroke, lies beside it, and so does one whose start was deleted and typed anew.
TEST_F(TypedPaths, ATextFileNameTypedOverAnotherLiesBesideIt) {
    m_Folder.Write("texts/old.txt", "");
    Page("A1").TextFile = m_Folder.Path("texts/old.txt");
    for (const char* typed : {"n", "ne", "new", "new.txt", "ew.txt", "w.txt", "nw.txt", "new.txt"})
        SetField(m_Open, F::TextFile, typed, m_Dialogs);
    EXPECT_EQ(Page("A1").TextFile, "new.txt");
    EXPECT_TRUE(FinishPathField(m_Open, F::TextFile));
    EXPECT_EQ(Page("A1").TextFile, m_Folder.Path("texts/new.txt"));
}

// Typed over a path made absolute when its typing ended, a path starts from the same folder again,
// in every path field, though the chooser of some starts from the path the field holds: so an undo
// (Ctrl+Z gives back the text as typed) takes the same file again, not one beside it.
TEST_F(TypedPaths, AFinishedPathTypedOverIsTakenFromTheSameFolder) {
    const struct {
        EPropertyField Field;
        const char* Typed;
        const char* Stored; ///< in the scratch folder
    } cases[] = {
        {F::LayoutFile, "rel/pasted.tpl", "data/Layouts/rel/pasted.tpl"},
        {F::TargetDirectory, "out", "data/out"},
        {F::TextFile, "texts/a.txt", "data/Websites/texts/a.txt"},
        {F::LoomProject, "../p.lwp", "data/Loomwright/p.lwp"},
    };
    m_Folder.Write("data/out/file", "");
    m_Folder.Write("data/Websites/texts/file", "");
    for (const auto& c : cases) {
        SetField(m_Open, c.Field, c.Typed, m_Dialogs);
        FinishPathField(m_Open, c.Field);
        for (const char* typed : {"o", c.Typed}) // typed over, then undone
            SetField(m_Open, c.Field, typed, m_Dialogs);
        EXPECT_TRUE(FinishPathField(m_Open, c.Field));
        EXPECT_EQ(FieldText(m_Open, c.Field), m_Folder.Path(c.Stored)) << c.Typed;
    }
}

TEST_F(OpenProjectTest, TitlesRenameTheirNodes) {
    SetField(m_Open, F::SiteTitle, "My site", m_Dialogs);
    m_Open.Select(&Node("A2"));
    SetField(m_Open, F::PageTitle, "Second", m_Dialogs);
    EXPECT_EQ(Shape(), "0My site 1A 2A1 2Second 1B ");
}

TEST_F(OpenProjectTest, FieldsWithoutTheirRecordChangeNothing) {
    EXPECT_FALSE(SetField(m_Open, F::PageKeywords, "k", m_Dialogs));
    EXPECT_EQ(FieldText(m_Open, F::PageKeywords), "");
    m_Open.Select(nullptr);
    EXPECT_FALSE(SetField(m_Open, F::SiteTitle, "t", m_Dialogs));
    EXPECT_TRUE(SetField(m_Open, F::SiteKeywords, "k", m_Dialogs));
    m_Open.m_Project.ClearWebSite();
    EXPECT_FALSE(SetField(m_Open, F::SiteKeywords, "k", m_Dialogs));
    EXPECT_EQ(Shape(), "");
}

struct TextCase {
    const char* Typed;
    const char* Stored;
    bool ReadBack;
};

void PrintTo(const TextCase& xCase, std::ostream* xOut) {
    PrintQuoted(xCase.Typed, xOut);
}

class FieldTexts : public testing::TestWithParam<TextCase> {};

// A value lives on one line of the project file: line breaks and tabs become blanks, and a
// value the reader would not give back is pointed out.
TEST_P(FieldTexts, AreStoredOnOneLineAndCheckedForTheReader) {
    const TextCase& c = GetParam();
    EXPECT_EQ(StorableFieldText(c.Typed), c.Stored);
    CFakeDialogs dialogs;
    EXPECT_EQ(CheckValue(StorableFieldText(c.Typed), dialogs), c.ReadBack);
    EXPECT_EQ(dialogs.m_Shown.size(), c.ReadBack ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FieldTexts,
                         testing::Values(TextCase{"ok", "ok", true}, TextCase{"a b", "a b", true},
                                         TextCase{"", "", true}, TextCase{"x\r\ny", "x y", true},
                                         TextCase{"x\ny\rz", "x y z", true}, TextCase{"a\tb", "a b", true},
                                         TextCase{"a // b", "a // b", true},
                                         TextCase{" lead", " lead", false},
                                         TextCase{"\tlead", " lead", false}, TextCase{"// c", "// c", false},
                                         TextCase{"\r\nx", " x", false}));

TEST_F(OpenProjectTest, PastedLineBreaksReachTheRecordAsBlanks) {
    m_Open.Select(&Node("B"));
    SetField(m_Open, F::PageDescription, "first\r\nsecond\tthird", m_Dialogs);
    EXPECT_EQ(Page("B").Description, "first second third");
}

TEST_F(OpenProjectTest, NotReadBackWarningIsCaptionedQuillmark) {
    CheckValue("// note", m_Dialogs);
    EXPECT_EQ(Shown(), "message: A text that begins with a blank, a tab or \"//\" is not read back from the "
                       "project file.");
    EXPECT_EQ(m_Dialogs.m_Shown[0].caption, "Quillmark");
}

} // namespace
