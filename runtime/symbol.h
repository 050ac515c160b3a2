#pragma once
/// Rows of a generated parser's token table, the reserved token ids shared by every
/// parser, and the runtime's own end-of-input and empty-token records.

namespace loom {

/// Token id of the end of the input.
constexpr int ID_EOF = 1;
/// Token id of the empty token, matched without consuming input.
constexpr int ID_EPS = 2;
/// Token id that stands for any token; it has no record.
constexpr int ID_ANY = 3;

/// One row of a token table: what a token is. Rows live in static tables and are
/// referred to by pointer, never copied or freed.
template <class C> struct symbol {
    int id;           ///< token number, unique within one parser's table
    bool literal;     ///< literal token or run-time placeholder, not an expression
    const char* name; ///< name used in messages ("EOF", "WORD", ...); may be null
    const C* text;    ///< literal text, expression, "{DYNAMIC}", or empty for pseudo tokens
    int groups;       ///< sub-matches of a match of text, the whole match included
};

/// The end-of-input record (id 1, "EOF") that scanners and buffers hand out.
template <class C> const symbol<C>* EofSymbol() {
    static constexpr C empty[1] = {};
    static const symbol<C> record{ID_EOF, true, "EOF", empty, 1};
    return &record;
}

/// The empty-token record (id 2, "EPS").
template <class C> const symbol<C>* EpsSymbol() {
    static constexpr C empty[1] = {};
    static const symbol<C> record{ID_EPS, true, "EPS", empty, 1};
    return &record;
}

} // namespace loom
