/*
 * Supplies the English and German texts of CUtlres as two static arrays indexed by text number.
 * Each array is wrapped in a CResTextsArray subclass, and CUtlres enters both into its
 * per-language map when it is built. A compile-time check ties both arrays to CUtlres::Count, and
 * a file-level factory object registers the set during static initialisation.
 */
#include "utilitytexts.h"

#include "stringfactory.h"

#include <iterator>

namespace {

// One text per line, numbered.
// clang-format off
const char* const s_English[] = {
    /*   0 */ "Unknown error",
    /*   1 */ "Invalid handle",
    /*   2 */ "The file or directory does not exist",
    /*   3 */ "Not enough memory",
    /*   4 */ "Access not allowed",
    /*   5 */ "Target ans source drive are not identically",
    /*   6 */ "Device not ready/does not exist",
    /*   7 */ "The name of the directory too long",
    /*   8 */ "Invalid path",
    /*   9 */ "Target file exists and shall not be overwritten",
    /*  10 */ "Source file doesn't exist",
    /*  11 */ "Can't make temporary file of target file (can't rename it)",
    /*  12 */ "Can't copy source to target",
    /*  13 */ "Can't copy source to target and can't roll back temporary file to target file (can't rename i back)",
    /*  14 */ "Can't delete source file",
    /*  15 */ "Can't delete temporary copy of target file",
    /*  16 */ "Can't delete target file",
    /*  17 */ "Can't rename file",
    /*  18 */ "Target file exists",
    /*  19 */ "Cannot generate the absolute path from \"%s\" to \"%s\"",
    /*  20 */ "Cannot rename \"%s\" to \"%s\"",
    /*  21 */ "Cannot generate the relative path from \"%s\" to \"%s\"",
    /*  22 */ "Can't create new temporary file!\nPossibly there already are more thy 99 temporary files in the folder.",
};

// Must match the English numbering entry for entry, since one text number indexes both arrays.
// Bytes beyond ASCII are hexadecimal escapes, and a literal is split where a hexadecimal letter
// follows one, as in "\xFC" "berschrieben": a \x escape would otherwise take in the b.
const char* const s_German[] = {
    /*   0 */ "Unbekannter Fehler",
    /*   1 */ "Ung\xFCltiges Handle",
    /*   2 */ "Das Verzeichnis oder die Datei existiert nicht",
    /*   3 */ "Nicht genug Speicher vorhasnden",
    /*   4 */ "Zugriff nicht gestattet",
    /*   5 */ "Ziel- und Quell-Laufwerk sind nicht identisch",
    /*   6 */ "Ger\xE4t nicht bereit/nicht vorhanden",
    /*   7 */ "Verzeichnisname zu lang",
    /*   8 */ "Ung\xFCltiger Pfad",
    /*   9 */ "Zieldatei existiert und soll nicht \xFC" "berschrieben werden",
    /*  10 */ "Quelldatei nicht vorhanden",
    /*  11 */ "Zieldatei kann nicht in tempor\xE4re Datei umbenannt werden",
    /*  12 */ "Quelldatei kann nicht zum Ziel kopiert werden",
    /*  13 */ "Quelldatei kann nicht zum Ziel kopiert werden und temop\xE4re Backupdatei kann nicht in die urspr\xFCngliche Zieldatei zur\xFC" "ck verwandelt werden",
    /*  14 */ "Quelldatei kann nicht gel\xF6scht werden",
    /*  15 */ "Tempor\xE4re Kopie der Zieldatei kann nicht gel\xF6scht werden",
    /*  16 */ "Zieldatei kann nicht gel\xF6scht werden",
    /*  17 */ "Datei kann nicht umbenannt werden",
    /*  18 */ "Zieldatei bereits vorhanden",
    /*  19 */ "Der absolute Pfad von \"%s\" zu \"%s\" kann nicht generiert werden",
    /*  20 */ "\"%s\" kann nicht in \"%s\" umbenannt werden",
    /*  21 */ "Der relative Pfad von \"%s\" zu \"%s\" kann nicht generiert werden",
    /*  22 */ "Tempor\xE4re Datei kann nicht erzeugt werden!\nM\xF6glicherweise gibt es bereits 99 tempor\xE4re Dateien im Verzeichnis.",
};
// clang-format on

class CResTextsUtlresEnglish : public CResTextsArray {
public:
    // The span takes its extent from the array, so the table knows its 23 entries without a
    // separate count.
    CResTextsUtlresEnglish() : CResTextsArray(s_English) {}
};

class CResTextsUtlresGerman : public CResTextsArray {
public:
    CResTextsUtlresGerman() : CResTextsArray(s_German) {}
};

// Breaks the build when a text is added to one language only, or when Count is not raised along
// with the arrays.
static_assert(std::size(s_English) == CUtlres::Count && std::size(s_German) == CUtlres::Count);

// Registered during static initialisation; the destructor below anchors the class's type information
// in this file, so every user of GetResTexts<CUtlres> links this registration in.
resstring::CResStringFactory<CUtlres> s_Factory;

} // namespace

CUtlres::CUtlres() {
    // Insert replaces a table of the same language; the two keys differ here, so the order of
    // these calls has no effect.
    Insert(eEnglish, std::make_unique<CResTextsUtlresEnglish>());
    Insert(eGerman, std::make_unique<CResTextsUtlresGerman>());
}

// The tables go with the map of unique pointers that CResTexts holds.
CUtlres::~CUtlres() = default;
