#pragma once
/// What a font chooser leaves in a table: names browsers read in the generated pages, never one
/// that only this machine's font list knows, and nothing the user did not change.

#include "site/model/fontstyle.h"

#include <string>

/// xFamily without the foundry a font list adds in brackets where several foundries make a
/// family ("Nimbus Roman [urw]" gives "Nimbus Roman").
std::string PlainFamilyName(const std::string& xFamily);

/// The font to store after a font chooser preset with xStored closed on xChosen. xShown is what
/// the chooser first showed for xStored: a stand-in where this machine lacks the family, which
/// may lack its bold or italic face too. The family, bold and italic the user left as shown keep
/// their stored values; a family the user chose is stored by its plain name. Size, underline,
/// strike-out and colour are the chosen ones.
CFont ChosenFont(const CFont& xStored, const CFont& xShown, const CFont& xChosen);
