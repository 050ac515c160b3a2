/*
 * Makes regular expressions classify and case-map bytes as Windows-1252 does. A ctype<char> facet,
 * built from a byte table and byte-wise case mappings, is wrapped in one process-wide locale. Each
 * scanner expression is compiled by a regex imbued with that locale before its pattern is
 * assigned.
 */
#include "runtime/Cp1252Regex.h"

#include "runtime/CLW_LocalScanner.h"

#include <array>

namespace loom {

// CompileCp1252Regex passes the scanner option words straight through as Boost flags, so these
// must equal the flag values or the build stops.
static_assert(SCANNER_OPTIONS == (boost::regex::no_bk_refs | boost::regex::no_perl_ex));
static_assert(SCANNER_ICASE == boost::regex::icase);

namespace {

using Mask = std::ctype_base::mask;

bool IsUpper1252(unsigned char c) {
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool IsLower1252(unsigned char c) {
    return c == 0x83 || c == 0x9A || c == 0x9C || c == 0x9E || c == 0xAA || c == 0xB5 || c == 0xBA ||
           (c >= 0xDF && c != 0xF7);
}

/// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252.
bool IsUnassigned1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

/// The classic table for ASCII; letters and punctuation of Windows-1252 above it.
const Mask* Cp1252Table() {
    // Filled once, on first call. Bytes above 127 that no predicate accepts, the unassigned ones,
    // keep mask 0 and match no class.
    static const std::array<Mask, 256> table = [] {
        std::array<Mask, 256> t{};
        const Mask* classic = std::ctype<char>::classic_table();
        for (int c = 0; c < 128; ++c)
            t[c] = classic[c];
        for (int c = 128; c < 256; ++c) {
            const auto b = static_cast<unsigned char>(c);
            if (IsUpper1252(b))
                t[c] = std::ctype_base::alpha | std::ctype_base::upper | std::ctype_base::print;
            else if (IsLower1252(b))
                t[c] = std::ctype_base::alpha | std::ctype_base::lower | std::ctype_base::print;
            else if (!IsUnassigned1252(b))
                t[c] = std::ctype_base::punct | std::ctype_base::print;
        }
        return t;
    }();
    return table.data();
}

/// Case partners of the Windows-1252 letters; every other byte stays.
unsigned char ToUpper1252(unsigned char c) {
    // For example, 0x9A − 0x10 = 0x8A and 0xE9 − 0x20 = 0xC9. Lower-case bytes outside these
    // cases, such as 0xDF, have no partner and stay as they are.
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 0x10;
    if (c == 0xFF) return 0x9F;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 'a' && c <= 'z')) return c - 0x20;
    return c;
}

unsigned char ToLower1252(unsigned char c) {
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
    if (c == 0x9F) return 0xFF;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 'A' && c <= 'Z')) return c + 0x20;
    return c;
}

class Cp1252Ctype : public std::ctype<char> {
public:
    Cp1252Ctype() : std::ctype<char>(Cp1252Table()) {}

protected:
    char do_toupper(char c) const override {
        return static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
    }
    char do_tolower(char c) const override {
        return static_cast<char>(ToLower1252(static_cast<unsigned char>(c)));
    }
    const char* do_toupper(char* b, const char* e) const override {
        for (; b != e; ++b)
            *b = do_toupper(*b);
        return e;
    }
    const char* do_tolower(char* b, const char* e) const override {
        for (; b != e; ++b)
            *b = do_tolower(*b);
        return e;
    }
};

} // namespace

const std::locale& Cp1252Locale() {
    // The locale owns the facet created by new, and the static gives one locale to every caller.
    static const std::locale locale(std::locale::classic(), new Cp1252Ctype);
    return locale;
}

std::unique_ptr<boost::regex> CompileCp1252Regex(const std::string& xPattern, int xOptions) {
    auto regex = std::make_unique<boost::regex>();
    // The locale must be imbued before assign, since the pattern is compiled under the locale the
    // regex holds at that moment.
    regex->imbue(Cp1252Locale());
    regex->assign(xPattern, static_cast<boost::regex::flag_type>(xOptions));
    return regex;
}

} // namespace loom
