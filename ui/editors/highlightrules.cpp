/*
 * Computes one style byte for each byte of a text under one of two sets of rules. In page text,
 * lines holding only blanks and tabs get a style chosen by their length, and web addresses are
 * marked on every other line. In HTML, comments, tags with their quoted strings and numbers,
 * entities and web addresses each get a style of their own. Both functions return an array as long
 * as the text, start every byte at the "none" style, and scan the text from left to right.
 */
#include "ui/editors/highlightrules.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

bool StartsWith(QByteArrayView xText, qsizetype xAt, std::string_view xWhat, bool xIgnoreCase = false) {
    // The match fails when xWhat would run past the text's end.
    if (xAt + static_cast<qsizetype>(xWhat.size()) > xText.size()) return false;
    for (std::size_t i = 0; i < xWhat.size(); ++i) {
        const char c = xText[xAt + static_cast<qsizetype>(i)];
        if (xIgnoreCase ? std::tolower(static_cast<unsigned char>(c)) != xWhat[i] : c != xWhat[i])
            return false;
    }
    return true;
}

bool EndsAddress(char xc) {
    return std::isspace(static_cast<unsigned char>(xc)) || xc == '<' || xc == '>' || xc == '"' || xc == '\'';
}

/// The length of the web address starting at xAt, 0 when none starts there.
qsizetype AddressLength(QByteArrayView xText, qsizetype xAt) {
    static constexpr std::array<std::string_view, 5> kStarts = {"http://", "https://", "ftp://",
                                                                "mailto:", "www."};
    if (xAt > 0 && std::isalnum(static_cast<unsigned char>(xText[xAt - 1]))) return 0;
    bool starts = false;
    for (std::string_view start : kStarts)
        starts = starts || StartsWith(xText, xAt, start, true);
    if (!starts) return 0;
    qsizetype end = xAt;
    // The address runs up to the first blank, angle bracket or quote, or to the text's end.
    while (end < xText.size() && !EndsAddress(xText[end]))
        ++end;
    // Punctuation after an address belongs to the sentence.
    while (end > xAt && std::string_view(".,;:)!?").find(xText[end - 1]) != std::string_view::npos)
        --end;
    return end - xAt;
}

/// Styles the web addresses in xStyles[xFrom, xTo) of xText with xStyle.
void MarkAddresses(QByteArrayView xText, QByteArray& xStyles, qsizetype xFrom, qsizetype xTo, char xStyle) {
    for (qsizetype i = xFrom; i < xTo; ++i) {
        // The length is clipped at xTo so that the marking stays within the line or the string,
        // though the address itself is looked for in the whole text.
        const qsizetype length = std::min(AddressLength(xText, i), xTo - i);
        for (qsizetype k = 0; k < length; ++k)
            xStyles[i + k] = xStyle;
        if (length > 0) i += length - 1;
    }
}

/// The style of a line (xBegin up to its line end at xEnd) of blanks and tabs only, else tnone.
char BlankLineStyle(QByteArrayView xText, qsizetype xBegin, qsizetype xEnd) {
    for (qsizetype i = xBegin; i < xEnd; ++i)
        if (xText[i] != ' ' && xText[i] != '\t') return tnone;
    // Empty lines stay tnone, one blank or tab gives tnot, two give tpre, and three or more give
    // twrong.
    switch (xEnd - xBegin) {
    case 0:
        return tnone;
    case 1:
        return tnot;
    case 2:
        return tpre;
    default:
        return twrong;
    }
}

/// The end of the tag whose "<" is at xAt (one past its ">", or the text's end), styling it.
qsizetype StyleTag(QByteArrayView xText, QByteArray& xStyles, qsizetype xAt) {
    qsizetype i = xAt;
    while (i < xText.size()) {
        const char c = xText[i];
        // A quoted string runs to the next matching quote, even across a ">" or a line end;
        // without one, the rest of the text is string.
        if (c == '"' || c == '\'') {
            qsizetype close = i + 1;
            while (close < xText.size() && xText[close] != c)
                ++close;
            const qsizetype end = std::min(close + 1, xText.size());
            for (qsizetype k = i; k < end; ++k)
                xStyles[k] = hstring;
            MarkAddresses(xText, xStyles, i + 1, std::min(close, xText.size()), hurl);
            i = end;
            continue;
        }
        // A digit starts a number only after something that is not a letter, so "h1" stays tag.
        // Here i is past xAt, because the byte at xAt is "<", so xText[i - 1] lies within the tag.
        const bool number = std::isdigit(static_cast<unsigned char>(c)) &&
                            !std::isalpha(static_cast<unsigned char>(xText[i - 1]));
        if (number) {
            while (i < xText.size() &&
                   (std::isdigit(static_cast<unsigned char>(xText[i])) || xText[i] == '.'))
                xStyles[i++] = hnumber;
            continue;
        }
        // Anything else, the "<" and the ">" included, is tag, and the tag ends just past the
        // first ">" outside quotes.
        xStyles[i++] = htag;
        if (c == '>') break;
    }
    return i;
}

/// The length of the entity starting at xAt, 0 when none.
qsizetype EntityLength(QByteArrayView xText, qsizetype xAt) {
    // The names match with their case, so "&AMP" is no entity; the ";" is taken when it is there:
    // "&amp;" is 5 bytes and "&ampx" is 4.
    for (std::string_view entity : {"&nbsp", "&quot", "&amp", "&lt", "&gt"}) {
        if (!StartsWith(xText, xAt, entity)) continue;
        const qsizetype end = xAt + static_cast<qsizetype>(entity.size());
        return end - xAt + (end < xText.size() && xText[end] == ';' ? 1 : 0);
    }
    return 0;
}

} // namespace

QByteArray TextRuleStyles(QByteArrayView xText) {
    QByteArray styles(xText.size(), tnone);
    qsizetype begin = 0;
    while (begin < xText.size()) {
        qsizetype next = xText.indexOf('\n', begin);
        // Each line runs to just past its "\n", or to the text's end; the loop below then leaves
        // its trailing CR and LF out of its content.
        next = next < 0 ? xText.size() : next + 1;
        qsizetype end = next;
        while (end > begin && (xText[end - 1] == '\n' || xText[end - 1] == '\r'))
            --end;
        const char blank = BlankLineStyle(xText, begin, end);
        // A blank line's style covers its line end too: " \r\n" has one byte of content and gives
        // tnot to all 3 bytes.
        if (blank != tnone)
            for (qsizetype i = begin; i < next; ++i)
                styles[i] = blank;
        else
            MarkAddresses(xText, styles, begin, end, turl);
        begin = next;
    }
    return styles;
}

QByteArray HtmlRuleStyles(QByteArrayView xText) {
    QByteArray styles(xText.size(), hnone);
    qsizetype i = 0;
    while (i < xText.size()) {
        // A comment runs to just past "-->", which is looked for after the "<!--" so that "<!-->"
        // does not close itself; an unclosed comment runs to the text's end, and nothing inside it
        // gets another style.
        if (StartsWith(xText, i, "<!--")) {
            const qsizetype close = xText.indexOf("-->", i + 4);
            const qsizetype end = close < 0 ? xText.size() : close + 3;
            for (qsizetype k = i; k < end; ++k)
                styles[k] = hcomment;
            i = end;
        } else if (xText[i] == '<') {
            // Tags are tried before entities and addresses, so within a tag an address is marked
            // only inside quotes.
            i = StyleTag(xText, styles, i);
        } else if (const qsizetype entity = EntityLength(xText, i); entity > 0) {
            for (qsizetype k = i; k < i + entity; ++k)
                styles[k] = hentity;
            i += entity;
        } else if (const qsizetype address = AddressLength(xText, i); address > 0) {
            for (qsizetype k = i; k < i + address; ++k)
                styles[k] = hurl;
            i += address;
        } else {
            // Any other byte keeps hnone.
            ++i;
        }
    }
    return styles;
}
