/*
 * Holds the texts of the find, replace and go-to-line dialogs. There are two tables of 25 texts,
 * English and German, each bound to a type through a small CResTextsArray subclass. The
 * CReseasysearch constructor enters both tables under their language, and the static factory
 * creates one instance and registers it so that GetResTexts<CReseasysearch> can find it by type.
 */
#include "easysearch.h"

#include "stringfactory.h"

#include <iterator>

namespace {

// One text per line, numbered.
// clang-format off
const char* const s_English[] = {
    /*   0 */ "Find Text",
    /*   1 */ "&Text to find:",
    /*   2 */ "Options:",
    /*   3 */ "&Case sensitive",
    /*   4 */ "&Whole words only",
    /*   5 */ "Regular e&xpressions",
    /*   6 */ "Scope:",
    /*   7 */ "&Global\n&Selected text",
    /*   8 */ "Direction",
    /*   9 */ "Forward",
    /*  10 */ "Backward",
    /*  11 */ "Origin",
    /*  12 */ "&From cursor\n&Entire scope",
    /*  13 */ "Cancel",
    /*  14 */ "&Help",
    /*  15 */ "&Replace with:",
    /*  16 */ "Replace With",
    /*  17 */ "&Prompt On Replace",
    /*  18 */ "Replace &All",
    /*  19 */ "Go to ...",
    /*  20 */ "&Enter new line number:",
    /*  21 */ "Cancel",
    /*  22 */ "&Help",
    /*  23 */ "The replacements can't be undone!\nReplace all?",
    /*  24 */ "",
};

// Text number n must mean the same in both tables, because lookup goes by index alone. A text
// containing "\n" holds one item per line. Literals are split after a hex escape because a
// following letter such as "c" is a hex digit and would otherwise be read as part of the escape.
const char* const s_German[] = {
    /*   0 */ "Textsuche",
    /*   1 */ "&Suchen nach:",
    /*   2 */ "Optionen:",
    /*   3 */ "Gro\xDF-/&Kleinschreibung",
    /*   4 */ "&Nur ganze W\xF6rter",
    /*   5 */ "&Regul\xE4re Ausdr\xFC" "cke",
    /*   6 */ "Bereich:",
    /*   7 */ "&Gesamter Text\n&Mark&ierter Text",
    /*   8 */ "Richtung",
    /*   9 */ "&Vorw\xE4rts",
    /*  10 */ "R\xFC" "ch&w\xE4rts",
    /*  11 */ "Beginn",
    /*  12 */ "Ab &Cursor\n&Textanfang",
    /*  13 */ "Abbrechen",
    /*  14 */ "&Hilfe",
    /*  15 */ "&Ersetzen durch:",
    /*  16 */ "Ersetzen durch",
    /*  17 */ "&Mit Best\xE4tigung",
    /*  18 */ "&Alles ersetzen",
    /*  19 */ "Zu Zeilennummer gehen",
    /*  20 */ "&Neue Zeilennummer",
    /*  21 */ "Abbrechen",
    /*  22 */ "&Hilfe",
    /*  23 */ "Die Ersetzungen k\xF6nnen nicht r\xFC" "ckg\xE4ngig gemacht werden!Dennoch alles ersetzen?",
    /*  24 */ "",
};
// clang-format on

class CResTextsReseasysearchEnglish : public CResTextsArray {
public:
    // Binds the English table to its own type so it can be entered as a separate CResTextsAbs.
    CResTextsReseasysearchEnglish() : CResTextsArray(s_English) {}
};

class CResTextsReseasysearchGerman : public CResTextsArray {
public:
    CResTextsReseasysearchGerman() : CResTextsArray(s_German) {}
};

// A table that is one text short or long fails to compile, which keeps both languages aligned with
// Count.
static_assert(std::size(s_English) == CReseasysearch::Count && std::size(s_German) == CReseasysearch::Count);

// Registered during static initialisation; the destructor below anchors the class's type information
// in this file, so every user of GetResTexts<CReseasysearch> links this registration in.
resstring::CResStringFactory<CReseasysearch> s_Factory;

} // namespace

// Each Insert takes ownership of its table and replaces any table already entered for that
// language.
CReseasysearch::CReseasysearch() {
    Insert(eEnglish, std::make_unique<CResTextsReseasysearchEnglish>());
    Insert(eGerman, std::make_unique<CResTextsReseasysearchGerman>());
}

CReseasysearch::~CReseasysearch() = default;
