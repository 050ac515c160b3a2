#include "ui/editors/highlightrules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The styles as a string of digits, one per byte, for readable expectations.
std::string Digits(const QByteArray& xStyles) {
    std::string digits;
    for (char style : xStyles)
        digits += static_cast<char>('0' + style);
    return digits;
}

TEST(HighlightRulesTest, TextRulesColourBlankLinesByTheirLengthAndMarkAddresses) {
    const struct {
        const char* text;
        const char* styles;
    } cases[] = {
        {" \r\n", "111"},           // one blank, line end included: the colour fills the line
        {"\t\r\n", "111"},          // a tab counts as a blank
        {"  \r\n", "2222"},         // two
        {" \t \r\n", "33333"},      // three or more
        {"      ", "333333"},       // also on the last line, without a line end
        {"\r\n", "00"},             // an empty line stays plain
        {" x\r\n", "0000"},         // a line with text stays plain
        {"a\r\n \r\nb", "0001110"}, // each line on its own
        {"see http://example.org/a.html.", "000044444444444444444444444440"},
        {"www.bakery.example, or", "4444444444444444440000"},
        {"xwww.no", "0000000"}, // an address starts a word
        {"MAILTO:ann@example.org", "4444444444444444444444"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digits(TextRuleStyles(c.text)), c.styles) << '"' << c.text << '"';
}

TEST(HighlightRulesTest, HtmlRulesColourTagsStringsCommentsEntitiesNumbersAndAddresses) {
    const struct {
        const char* text;
        const char* styles;
    } cases[] = {
        {"<b>x</b>", "11101111"},
        {"<a href=\"http://x.org\">", "11111111266666666666621"},
        {"<td width=12>", "1111111111551"},
        {"<h1>", "1111"}, // a digit inside a name is the name's
        {"<!-- <b> -->x", "3333333333330"},
        {"a &lt; &amp b &nbsp;", "00444404444000444444"},
        {"&lte", "4440"},
        {"go www.x.org<br>", "0006666666661111"},
        {"<p\r\nclass='a'>", "11111111112221"}, // a tag goes on over a line end
        {"<!-- open", "333333333"},             // a comment without its end runs to the text's end
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digits(HtmlRuleStyles(c.text)), c.styles) << '"' << c.text << '"';
}

// The editor styles a large HTML text piece by piece: after a line end styled as plain text, the
// rules give the rest of the text the styles they give it within the whole.
TEST(HighlightRulesTest, HtmlRulesStartAfreshAfterAPlainLineEnd) {
    const QByteArray text = "<html>\r\n<p class=\"a\r\nb\">x &amp;\r\n<!-- a\r\n -->\r\n"
                            "www.x.org\r\n<td\r\nwidth=1>\r\nend\r\n";
    const QByteArray whole = HtmlRuleStyles(text);
    int restarts = 0;
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at - 1] != '\n' || whole[at - 1] != hnone) continue;
        EXPECT_EQ(Digits(HtmlRuleStyles(QByteArrayView(text).sliced(at))), Digits(whole.mid(at))) << at;
        ++restarts;
    }
    EXPECT_EQ(restarts, 5); // not inside the string, the comment or the tag over two lines
}

} // namespace
