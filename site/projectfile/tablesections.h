#pragma once
/// The sections of the five site-wide tables in the project file: each table's writer, and
/// its reader over the section's node of the parsed project.

#include "runtime/CLW_Node.h"
#include "site/model/colortable.h"
#include "site/model/foldertable.h"
#include "site/model/fonttable.h"
#include "site/model/menusettings.h"
#include "site/model/replacementtable.h"

#include <ostream>

/// Writes the [FOLDERS] section: three key lines and an empty line per row, then an empty
/// line.
void WriteSection(const CFolderTable& xTable, std::ostream& xOut);
/// Appends a row for each "FOLDER" child of the parsed [FOLDERS] section (npos: none).
void ReadSection(CFolderTable& xTable, const loom::CLW_Node<char>& xSection);

/// Writes the [MENU] section.
void WriteSection(const CMenuSettings& xMenu, std::ostream& xOut);
/// Sets every setting from the parsed [MENU] section. MENUSTYLE 1 and 2 choose list and
/// table items, any other integer line breaks; a MENUSTYLE that is no integer throws
/// std::invalid_argument, after external CSS was set and before anything else.
void ReadSection(CMenuSettings& xMenu, const loom::CLW_Node<char>& xSection);

/// Writes the [COLORS] section: three key lines and an empty line per row, then an empty
/// line.
void WriteSection(const CColorTable& xTable, std::ostream& xOut);
/// Appends a row for each "COLOR" child of the parsed [COLORS] section (npos: none).
void ReadSection(CColorTable& xTable, const loom::CLW_Node<char>& xSection);

/// Writes the [FONTS] section: the external-CSS line when set, seven key lines and an
/// empty line per row, then an empty line.
void WriteSection(const CFontTable& xTable, std::ostream& xOut);
/// Sets m_UseExternalCss and the first rows from the parsed [FONTS] section: entry i sets
/// row i, whatever its TAG says; rows without an entry keep their fonts. Setting the "p"
/// row also sets m_DefaultFont.
void ReadSection(CFontTable& xTable, const loom::CLW_Node<char>& xSection);

/// Writes the [REPLACEMENTS] section: "SEARCH_FOR =" with the search text and
/// "REPLACE_BY =" with the replacement in literal form per row, then an empty line. A
/// leading blank or "//" of a replacement is written as an octal escape, so that the
/// reader does not skip it or take it for a comment.
void WriteSection(const CReplacementTable& xTable, std::ostream& xOut);
/// Adds a row for each child of the parsed [REPLACEMENTS] section (npos: none), the
/// replacement's escapes expanded; a duplicate search text is dropped. Throws CWhatError
/// for an escape whose value exceeds 255.
void ReadSection(CReplacementTable& xTable, const loom::CLW_Node<char>& xSection);
