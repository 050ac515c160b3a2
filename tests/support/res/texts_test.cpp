/*
 * Checks the resource text sets. Each of the three registered sets must be found through its
 * factory, and the given English and German texts must match exactly. German tables must be
 * complete and shaped like the English ones. The tests also cover missing numbers and languages
 * without a table, switching g_eLanguage by value or by name, factories registering and
 * unregistering with their lifetime, and GetStringWithParams filling '%s' places. The fixture
 * restores g_eLanguage after each test, since most tests change it and every lookup reads it.
 */
#include "support/res/easysearch.h"
#include "support/res/qlmark.h"
#include "support/res/stringfactory.h"
#include "support/res/texts.h"
#include "support/res/utilitytexts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

/// Restores the process-wide language after each test.
class ResTextsTest : public ::testing::Test {
protected:
    // TearDown runs even after a failed ASSERT ends a test early, so a changed language never
    // reaches the next test.
    void TearDown() override { g_eLanguage = m_Saved; }
    // Set when the fixture is built, before the test body changes anything.
    ELanguage m_Saved = g_eLanguage;
};

/// A registered set with its number of texts.
struct SetInfo {
    // Printed with each failure so the message names the set.
    const char* name;
    // Gives the registered set of a type, or null when none is registered.
    CResTexts* (*set)();
    // The number of texts per language; ids 0 to count-1 must exist in both.
    int count;
};
// Each count comes from its type, so a text added to a set is checked without changing this table.
const SetInfo s_Sets[] = {
    {"ROrovidivi", &GetResTexts<ROrovidivi>, ROrovidivi::Count},
    {"CReseasysearch", &GetResTexts<CReseasysearch>, CReseasysearch::Count},
    {"CUtlres", &GetResTexts<CUtlres>, CUtlres::Count},
};

/// A text as given for the program, in English and, where given, in German (null: ours).
struct GivenText {
    CResTexts* (*set)();
    int id;
    const char* english;
    // Null where only the English text is given; the German one is then left unchecked.
    const char* german;
};
// clang-format off
const GivenText s_Given[] = {
    {&GetResTexts<CUtlres>, 0, "Unknown error", "Unbekannter Fehler"},
    {&GetResTexts<CUtlres>, 1, "Invalid handle", "Ung\xFCltiges Handle"},
    {&GetResTexts<CUtlres>, 2, "The file or directory does not exist", "Das Verzeichnis oder die Datei existiert nicht"},
    {&GetResTexts<CUtlres>, 3, "Not enough memory", "Nicht genug Speicher vorhasnden"},
    {&GetResTexts<CUtlres>, 4, "Access not allowed", "Zugriff nicht gestattet"},
    {&GetResTexts<CUtlres>, 5, "Target ans source drive are not identically", "Ziel- und Quell-Laufwerk sind nicht identisch"},
    {&GetResTexts<CUtlres>, 6, "Device not ready/does not exist", "Ger\xE4t nicht bereit/nicht vorhanden"},
    {&GetResTexts<CUtlres>, 7, "The name of the directory too long", "Verzeichnisname zu lang"},
    {&GetResTexts<CUtlres>, 8, "Invalid path", "Ung\xFCltiger Pfad"},
    {&GetResTexts<CUtlres>, 9, "Target file exists and shall not be overwritten", "Zieldatei existiert und soll nicht \xFC" "berschrieben werden"},
    {&GetResTexts<CUtlres>, 10, "Source file doesn't exist", "Quelldatei nicht vorhanden"},
    {&GetResTexts<CUtlres>, 11, "Can't make temporary file of target file (can't rename it)", "Zieldatei kann nicht in tempor\xE4re Datei umbenannt werden"},
    {&GetResTexts<CUtlres>, 12, "Can't copy source to target", "Quelldatei kann nicht zum Ziel kopiert werden"},
    {&GetResTexts<CUtlres>, 13, "Can't copy source to target and can't roll back temporary file to target file (can't rename i back)", "Quelldatei kann nicht zum Ziel kopiert werden und temop\xE4re Backupdatei kann nicht in die urspr\xFCngliche Zieldatei zur\xFC" "ck verwandelt werden"},
    {&GetResTexts<CUtlres>, 14, "Can't delete source file", "Quelldatei kann nicht gel\xF6scht werden"},
    {&GetResTexts<CUtlres>, 15, "Can't delete temporary copy of target file", "Tempor\xE4re Kopie der Zieldatei kann nicht gel\xF6scht werden"},
    {&GetResTexts<CUtlres>, 16, "Can't delete target file", "Zieldatei kann nicht gel\xF6scht werden"},
    {&GetResTexts<CUtlres>, 17, "Can't rename file", "Datei kann nicht umbenannt werden"},
    {&GetResTexts<CUtlres>, 18, "Target file exists", "Zieldatei bereits vorhanden"},
    {&GetResTexts<CUtlres>, 19, "Cannot generate the absolute path from \"%s\" to \"%s\"", "Der absolute Pfad von \"%s\" zu \"%s\" kann nicht generiert werden"},
    {&GetResTexts<CUtlres>, 20, "Cannot rename \"%s\" to \"%s\"", "\"%s\" kann nicht in \"%s\" umbenannt werden"},
    {&GetResTexts<CUtlres>, 21, "Cannot generate the relative path from \"%s\" to \"%s\"", "Der relative Pfad von \"%s\" zu \"%s\" kann nicht generiert werden"},
    {&GetResTexts<CUtlres>, 22, "Can't create new temporary file!\nPossibly there already are more thy 99 temporary files in the folder.", "Tempor\xE4re Datei kann nicht erzeugt werden!\nM\xF6glicherweise gibt es bereits 99 tempor\xE4re Dateien im Verzeichnis."},
    {&GetResTexts<CReseasysearch>, 0, "Find Text", "Textsuche"},
    {&GetResTexts<CReseasysearch>, 1, "&Text to find:", "&Suchen nach:"},
    {&GetResTexts<CReseasysearch>, 2, "Options:", "Optionen:"},
    {&GetResTexts<CReseasysearch>, 3, "&Case sensitive", "Gro\xDF-/&Kleinschreibung"},
    {&GetResTexts<CReseasysearch>, 4, "&Whole words only", "&Nur ganze W\xF6rter"},
    {&GetResTexts<CReseasysearch>, 5, "Regular e&xpressions", "&Regul\xE4re Ausdr\xFC" "cke"},
    {&GetResTexts<CReseasysearch>, 6, "Scope:", "Bereich:"},
    {&GetResTexts<CReseasysearch>, 7, "&Global\n&Selected text", "&Gesamter Text\n&Mark&ierter Text"},
    {&GetResTexts<CReseasysearch>, 8, "Direction", "Richtung"},
    {&GetResTexts<CReseasysearch>, 9, "Forward", "&Vorw\xE4rts"},
    {&GetResTexts<CReseasysearch>, 10, "Backward", "R\xFC" "ch&w\xE4rts"},
    {&GetResTexts<CReseasysearch>, 11, "Origin", "Beginn"},
    {&GetResTexts<CReseasysearch>, 12, "&From cursor\n&Entire scope", "Ab &Cursor\n&Textanfang"},
    {&GetResTexts<CReseasysearch>, 13, "Cancel", "Abbrechen"},
    {&GetResTexts<CReseasysearch>, 14, "&Help", "&Hilfe"},
    {&GetResTexts<CReseasysearch>, 15, "&Replace with:", "&Ersetzen durch:"},
    {&GetResTexts<CReseasysearch>, 16, "Replace With", "Ersetzen durch"},
    {&GetResTexts<CReseasysearch>, 17, "&Prompt On Replace", "&Mit Best\xE4tigung"},
    {&GetResTexts<CReseasysearch>, 18, "Replace &All", "&Alles ersetzen"},
    {&GetResTexts<CReseasysearch>, 19, "Go to ...", "Zu Zeilennummer gehen"},
    {&GetResTexts<CReseasysearch>, 20, "&Enter new line number:", "&Neue Zeilennummer"},
    {&GetResTexts<CReseasysearch>, 21, "Cancel", "Abbrechen"},
    {&GetResTexts<CReseasysearch>, 22, "&Help", "&Hilfe"},
    {&GetResTexts<CReseasysearch>, 23, "The replacements can't be undone!\nReplace all?", "Die Ersetzungen k\xF6nnen nicht r\xFC" "ckg\xE4ngig gemacht werden!Dennoch alles ersetzen?"},
    {&GetResTexts<CReseasysearch>, 24, "", ""},
    {&GetResTexts<ROrovidivi>, 0, "Website &properties", "Hompage-&Eigenschaften"},
    {&GetResTexts<ROrovidivi>, 5, "Page pr&operties", nullptr},
    {&GetResTexts<ROrovidivi>, 24, "Cancel", "Abbrechen"},
    {&GetResTexts<ROrovidivi>, 44, "Alternative text (if the image wasn't found)", nullptr},
    {&GetResTexts<ROrovidivi>, 85, "\"Un\"-bold selected text", nullptr},
    {&GetResTexts<ROrovidivi>, 91, "Quillmark", nullptr},
    {&GetResTexts<ROrovidivi>, 95, "selected text to \"Bold\"", nullptr},
    {&GetResTexts<ROrovidivi>, 120, "Could not open file: ", "Datei konnte nicht ge\xF6" "ffnet werden: "},
    {&GetResTexts<ROrovidivi>, 121, "Could not open parse: ", "Datei konnte nicht geparst werden: "},
    {&GetResTexts<ROrovidivi>, 122, "Recalculate relative paths (recommended yes)?", "Relative Pfade neu berechnen? (empfohlen : ja)"},
    {&GetResTexts<ROrovidivi>, 123, "The website must have a title a layout file and a target directory!", "Die Homepage muss einen Titel, ein Layout und ein Zielverzeichnis haben!"},
    {&GetResTexts<ROrovidivi>, 124, "All pages must have a title and a text file!", "Alle Seiten m\xFCssen einen Titel und eine Text-Datei haben!"},
    {&GetResTexts<ROrovidivi>, 125, "Could not make a backup!\r\nSave file anyhow?", "Ein Backup konnte nicht erstellt werden!\r\nDatei dennoch speichern?"},
    {&GetResTexts<ROrovidivi>, 126, "Error", "Fehler"},
    {&GetResTexts<ROrovidivi>, 127, "Warning", "Warnung"},
    {&GetResTexts<ROrovidivi>, 130, " could not be created, as it's the source file!", " konnte nicht erzeugt werden, da sie die Quelldatei ist!"},
    {&GetResTexts<ROrovidivi>, 131, "Error on conversion to HTML for file:\n  ", "Fehler bei der Konvertierung nach HTML bei der Datei:\n  "},
    {&GetResTexts<ROrovidivi>, 132, "There are undefined color constants in the layout file!\nShall they be added into the color table?", "In der Layout-Datei gibt es undefinierte Farbkonstanten!\nSollen sie der farbtabelle hinzugef\xFCgt werden?"},
    {&GetResTexts<ROrovidivi>, 133, "At least one record could not be insertet, as it already exists!", nullptr},
    {&GetResTexts<ROrovidivi>, 138, "Save actual text \"%s\"?", "Aktuellen Text \"%s\" speichern?"},
    {&GetResTexts<ROrovidivi>, 139, "Sorry, you have to use Loomwright to create a project file", nullptr},
    {&GetResTexts<ROrovidivi>, 140, "A parse error occured!", nullptr},
    {&GetResTexts<ROrovidivi>, 144, "The names for constants may contain alphanumic characters or the underscore only", nullptr},
    {&GetResTexts<ROrovidivi>, 146, "new page", "neue Seite"},
    {&GetResTexts<ROrovidivi>, 147, "new website", "neue Homepage"},
    {&GetResTexts<ROrovidivi>, 148, "Template files (*.tpl)|*.tpl|all files (*.*)|*.*", "Template Dateien (*.tpl)|*.tpl|alle Dateien (*.*)|*.*"},
    {&GetResTexts<ROrovidivi>, 149, "Quillmark files (*.wst)|*.wst|all files (*.*)|*.*", "Quillmark Dateien(*.wst)|*.wst|alle Dateien (*.*)|*.*"},
    {&GetResTexts<ROrovidivi>, 150, "Text files (*.txt)|*.txt|all files (*.*)|*.*", "Text-Dateien(*.txt)|*.txt|alle Dateien (*.*)|*.*"},
    {&GetResTexts<ROrovidivi>, 151, "HTML files (*.html)|*.html|all files (*.*)|*.*", "HTML-Dateien(*.html)|*.html|alle Dateien (*.*)|*.*"},
    {&GetResTexts<ROrovidivi>, 156, "Save layout \"%s\"?", "Layout \"%s\" speichern?"},
    {&GetResTexts<ROrovidivi>, 165, "Dont't use the menu settings (use external css)", nullptr},
    {&GetResTexts<ROrovidivi>, 166, "Dont't use the font settings (use external css)", nullptr},
    {&GetResTexts<ROrovidivi>, 167, "Optional text after the image", nullptr},
};
// clang-format on

} // namespace

// A set's type name must find a factory whose own type name is the same text, and the set must
// report itself as its texts. For the base type CResTexts no set is found, and FindResString gives
// null there rather than failing.
TEST_F(ResTextsTest, EverySetIsRegisteredUnderItsOwnType) {
    for (const SetInfo& info : s_Sets) {
        CResTexts* set = info.set();
        // ASSERT ends the test at a missing set, as the next lines would dereference null.
        ASSERT_NE(set, nullptr) << info.name;
        EXPECT_STREQ(set->GetTypeName(), resstring::FindFactory(set->GetTypeName())->GetTypeName());
        EXPECT_EQ(set->GetResTexts(), set);
    }
    EXPECT_NE(GetResTexts<ROrovidivi>(), GetResTexts<CUtlres>());
    EXPECT_STRNE(GetResTexts<ROrovidivi>()->GetTypeName(), GetResTexts<CUtlres>()->GetTypeName());
    EXPECT_EQ(GetResTexts<CResTexts>(), nullptr);
    EXPECT_EQ(FindResString<CResTexts>(0), nullptr);
}

// The same set object answers in both languages; only g_eLanguage changes between the two reads.
TEST_F(ResTextsTest, GivenTextsAreExact) {
    for (const GivenText& text : s_Given) {
        g_eLanguage = eEnglish;
        EXPECT_STREQ(text.set()->GetString(text.id), text.english) << text.id;
        g_eLanguage = eGerman;
        // A null German entry means only English is compared for that id.
        if (text.german) {
            EXPECT_STREQ(text.set()->GetString(text.id), text.german) << text.id;
        }
    }
}

// Every id below the count needs a non-null text in both languages, empty in both or in neither,
// with the same number of '%s' places.
TEST_F(ResTextsTest, GermanTablesAreCompleteAndMatchEnglishInShape) {
    for (const SetInfo& info : s_Sets) {
        CResTexts* set = info.set();
        for (int id = 0; id < info.count; ++id) {
            g_eLanguage = eEnglish;
            const char* english = set->GetString(id);
            g_eLanguage = eGerman;
            const char* german = set->GetString(id);
            ASSERT_NE(english, nullptr) << info.name << " " << id;
            ASSERT_NE(german, nullptr) << info.name << " " << id;
            EXPECT_EQ(*english == '\0', *german == '\0') << info.name << " " << id;
            // A filled-in text needs as many places in German as in English.
            auto places = [](const char* xText) { return GetStringWithParams(xText, {}).size(); };
            EXPECT_EQ(std::strlen(english) - places(english), std::strlen(german) - places(german))
                << info.name << " " << id;
        }
        // The ids just past the end and -1 are out of range in both languages and give null, not a
        // neighbouring text.
        for (ELanguage language : {eEnglish, eGerman}) {
            g_eLanguage = language;
            EXPECT_EQ(set->GetString(info.count), nullptr) << info.name;
            EXPECT_EQ(set->GetString(-1), nullptr) << info.name;
        }
    }
}

// For a bad id, FindResString gives null while GetResString gives a visible placeholder. Id 23 is
// one past the last given CUtlres text.
TEST_F(ResTextsTest, MissingTexts) {
    EXPECT_EQ(GetResTexts<ROrovidivi>()->GetString(ROrovidivi::Count), nullptr);
    EXPECT_EQ(FindResString<ROrovidivi>(-1), nullptr);
    EXPECT_EQ(GetResString<CUtlres>(23), " [MISSING RESOURCE TEXT] ");
    EXPECT_EQ(GetResString<CUtlres>(0), "Unknown error");
}

// In French every id of the set gives null, and GetResString falls back to the placeholder rather
// than to English.
TEST_F(ResTextsTest, LanguageWithoutTableHasNoTexts) {
    g_eLanguage = eFrench;
    for (int id = 0; id < ROrovidivi::Count; ++id)
        EXPECT_EQ(GetResTexts<ROrovidivi>()->GetString(id), nullptr) << id;
    EXPECT_EQ(GetResString<CUtlres>(0), " [MISSING RESOURCE TEXT] ");
}

// Only the exact name "German" selects German. Any other name gives English, including other
// cases, a trailing space, the empty string, "French" and "Latvian". Each case first sets
// eLatvian, so a result of English shows that SetLanguage wrote the language.
TEST_F(ResTextsTest, SetLanguageByName) {
    struct Case {
        std::string name;
        ELanguage language;
    };
    for (const Case& c : {Case{"German", eGerman}, Case{"french", eEnglish}, Case{"French", eEnglish},
                          Case{"Latvian", eEnglish}, Case{"german", eEnglish}, Case{"", eEnglish},
                          Case{"German ", eEnglish}}) {
        g_eLanguage = eLatvian;
        // Any set can be asked, as the language it sets is process-wide.
        GetResTexts<CReseasysearch>()->SetLanguage(c.name);
        EXPECT_EQ(g_eLanguage, c.language) << c.name;
    }
}

// Switching through one set changes g_eLanguage, which each set reads, so another set answers in
// German. By value, SetLanguage takes French, which by name gives English.
TEST_F(ResTextsTest, SetLanguageSwitchesEverySet) {
    GetResTexts<CUtlres>()->SetLanguage(eGerman);
    EXPECT_STREQ(FindResString<ROrovidivi>(126), "Fehler");
    GetResTexts<CUtlres>()->SetLanguage(eFrench);
    EXPECT_EQ(g_eLanguage, eFrench);
}

// A second Insert for the same language replaces the first table, so id 0 reads from the new one.
TEST_F(ResTextsTest, InsertReplacesTableOfSameLanguage) {
    static const char* const first[] = {"one"};
    static const char* const second[] = {"two", "three"};
    CResTexts set;
    set.Insert(eEnglish, std::make_unique<CResTextsArray>(first));
    set.Insert(eEnglish, std::make_unique<CResTextsArray>(second));
    g_eLanguage = eEnglish;
    EXPECT_STREQ(set.GetString(0), "two");
    EXPECT_STREQ(set.GetString(1), "three");
    // Asked by name for German, a set with only an English table leaves English in force.
    set.SetLanguage("German");
    EXPECT_EQ(g_eLanguage, eEnglish);
}

namespace {
// Types no other code uses, so the factory tests add and remove sets of their own.
struct LocalSet : CResTexts {};
struct OtherLocalSet : CResTexts {};
} // namespace

// A factory registers its set when built and unregisters it when destroyed, while the program's
// own sets stay found throughout.
TEST_F(ResTextsTest, FactoryRegistersForItsLifetime) {
    {
        resstring::CResStringFactory<LocalSet> factory;
        EXPECT_EQ(GetResTexts<LocalSet>(), factory.GetResTexts());
        // The factory's type name must be the same text as the type name of the set it makes.
        EXPECT_STREQ(factory.GetTypeName(), factory.GetTextsTypeName());
        EXPECT_NE(GetResTexts<ROrovidivi>(), nullptr);
    }
    EXPECT_EQ(GetResTexts<LocalSet>(), nullptr);
    EXPECT_NE(GetResTexts<ROrovidivi>(), nullptr);
}

// Destroying the factory built first while the second still lives must unlink only the first,
// leaving the second and the program's sets found.
TEST_F(ResTextsTest, FactoryInTheMiddleUnlinksOnlyItself) {
    auto first = std::make_unique<resstring::CResStringFactory<LocalSet>>();
    resstring::CResStringFactory<OtherLocalSet> second;
    first.reset();
    EXPECT_EQ(GetResTexts<LocalSet>(), nullptr);
    EXPECT_EQ(GetResTexts<OtherLocalSet>(), second.GetResTexts());
    EXPECT_NE(GetResTexts<CUtlres>(), nullptr);
}

// Each parameter fills the next '%s'. Leftover places are dropped, leftover parameters are
// appended at the end, and "%%" and other specifiers are copied as they stand. A '%s' inside a
// parameter is not filled again.
TEST(GetStringWithParams, FillsPlacesInOrder) {
    struct Case {
        std::string text;
        std::initializer_list<std::string_view> params;
        std::string result;
    };
    const Case cases[] = {
        {"x%sy", {"1", "2"}, "x1y2"},
        {"x%sy%sz", {"1"}, "x1yz"},
        {"abc", {"1"}, "abc1"},
        {"", {"1", "2"}, "12"},
        {"x%s", {"1"}, "x1"},
        {"%%,%d", {"1"}, "%%,%d1"},
        {"%s%s", {}, ""},
        {"a%sb", {"%s"}, "a%sb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetStringWithParams(c.text, c.params), c.result) << c.text;
}

// A null parameter in either position leaves the text unfilled, places and all: with a null second
// one, the first is not filled either.
TEST_F(ResTextsTest, ResStringWithParams) {
    g_eLanguage = eEnglish;
    EXPECT_EQ(GetStringWithParams(GetResString<CUtlres>(20), {"a.txt", "b.txt"}),
              "Cannot rename \"a.txt\" to \"b.txt\"");
    EXPECT_EQ(GetResStringWithParams<CUtlres>(21, "a", "b"),
              "Cannot generate the relative path from \"a\" to \"b\"");
    EXPECT_EQ(GetResStringWithParams<CUtlres>(21, "a", nullptr),
              "Cannot generate the relative path from \"%s\" to \"%s\"");
    EXPECT_EQ(GetResStringWithParams<CUtlres>(21, nullptr, "b"), GetResString<CUtlres>(21));
    // In German the parameters fill the places in the order they appear in the German text.
    g_eLanguage = eGerman;
    EXPECT_EQ(GetResStringWithParams<CUtlres>(20, "a", "b"), "\"a\" kann nicht in \"b\" umbenannt werden");
}
