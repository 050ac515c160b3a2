/*
 * Builds, on first use, the table that pairs each character needing an entity with its HTML entity
 * reference. The four markup characters come first, then the 96 bytes 0xA0 to 0xFF with their
 * named entities in ascending order. CharacterEntities builds the vector once through
 * BuildEntities and returns the same constant vector on every call.
 */
#include "text2html/Text2HtmlEntities.h"

namespace loom::text2html {
namespace {

// Names of the ISO 8859-1 entities of HTML 4.01, for 0xA0 to 0xFF in order.
const char* const s_Latin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

std::vector<std::pair<std::string, std::string>> BuildEntities() {
    std::vector<std::pair<std::string, std::string>> entities = {
        {"<", "&lt;"}, {">", "&gt;"}, {"&", "&amp;"}, {"\"", "&quot;"}};
    // Entry i is the byte 0xA0 + i. So i = 0 gives the one-byte text 0xA0 with "&nbsp;", and i =
    // 95 gives 0xFF with "&yuml;".
    for (int i = 0; i < 96; ++i)
        entities.emplace_back(std::string(1, static_cast<char>(0xA0 + i)),
                              std::string("&") + s_Latin1Names[i] + ";");
    return entities;
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& CharacterEntities() {
    // A function-local static is initialised once, on the first call, and since C++11 that
    // initialisation is thread-safe. Later calls return a reference to the same vector, which
    // lives until the program ends.
    static const std::vector<std::pair<std::string, std::string>> s_Entities = BuildEntities();
    return s_Entities;
}

} // namespace loom::text2html
