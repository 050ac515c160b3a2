/*
 * Builds the HTML fragments of the replacement dialogs by joining strings. The link, image and
 * formatting builders share the quoted-attribute helper, and image numbers that read as zero are
 * dropped.
 */
#include "workspace/builders/replacementbuilders.h"

#include <cstdlib>

namespace {

/// ` name="value"`.
std::string Attribute(const std::string& xName, const std::string& xValue) {
    return " " + xName + "=\"" + xValue + "\"";
}

/// The value of a number typed into the image dialog; text that is no number counts as 0.
bool IsZero(const std::string& xNumber) {
    // strtod reads a leading number and stops at the first character that cannot continue it. So
    // "12px" gives 12, "abc" and "" give 0, and "0.0" also counts as zero.
    return std::strtod(xNumber.c_str(), nullptr) == 0;
}

/// The attribute of a number whose value is not 0; nothing otherwise.
std::string NumberAttribute(const std::string& xName, const std::string& xNumber) {
    return IsZero(xNumber) ? std::string() : Attribute(xName, xNumber);
}

} // namespace

std::string MakeLinkReplacement(const std::string& xUrl, const std::string& xLinkText, bool xNewWindow) {
    return "<a href=\"" + xUrl + "\"" + (xNewWindow ? Attribute("target", "_blank") : "") + ">" + xLinkText +
           "</a>";
}

std::string MakeImageReplacement(const CImageFields& xFields) {
    std::string image = "<img src=\"" + xFields.Url + "\"";
    if (!xFields.AltText.empty()) image += Attribute("alt", xFields.AltText);
    image += NumberAttribute("width", xFields.Width);
    image += NumberAttribute("height", xFields.Height);
    image += NumberAttribute("border", xFields.Border);
    if (!xFields.Align.empty()) image += Attribute("align", xFields.Align);
    image += NumberAttribute("hspace", xFields.HSpace);
    image += NumberAttribute("vspace", xFields.VSpace);
    return image + "/>";
}

std::string MakeFormattingReplacement(const std::string& xExpression, const std::optional<CFont>& xFont,
                                      int xBaseSize) {
    if (!xFont) return xExpression;
    const CFont& font = *xFont;
    std::string opening, closing;
    // Each set style appends its opening tag and puts its closing tag in front of the earlier
    // ones. With bold and italic this nests as <b><i>…</i></b>.
    for (auto [set, tag] : {std::pair{font.Bold, "b"}, {font.Italic, "i"}, {font.Underline, "u"}}) {
        if (!set) continue;
        opening += std::string("<") + tag + ">";
        closing = std::string("</") + tag + ">" + closing;
    }
    std::string element = "<font face=\"" + font.Name + "\"";
    // The size difference carries an explicit sign: size 14 on base 12 writes size="+2", 10 writes
    // "-2", and an equal size writes no size.
    if (const int d = font.Size - xBaseSize; d != 0)
        element += Attribute("size", (d > 0 ? "+" : "") + std::to_string(d));
    element += Attribute("color", Color2HTML(font.Color)) + ">";
    return opening + element + xExpression + "</font>" + closing;
}
