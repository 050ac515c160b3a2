#pragma once
/// The replacements that the input dialogs of the replacement table build: a link, an
/// image and a formatted text, as HTML fragments.

#include "site/model/fontstyle.h"

#include <optional>
#include <string>

/// `<a href="URL">text</a>`, with ` target="_blank"` after the address for a new window.
std::string MakeLinkReplacement(const std::string& xUrl, const std::string& xLinkText, bool xNewWindow);

/// What the image dialog holds; the numbers are the texts as typed.
struct CImageFields {
    std::string Url;
    std::string AltText;
    std::string Width, Height, Border;
    std::string Align; ///< one of "top", "middle", "bottom", "left", "right"; empty: none chosen
    std::string HSpace, VSpace;
};

/// `<img src="URL" .../>`: the alternative text when not empty, each number whose value is
/// not 0 (written as typed) and the alignment when one is chosen, in the dialog's order.
std::string MakeImageReplacement(const CImageFields& xFields);

/// The expression in the chosen font: style tags, a font element with face, a size
/// relative to xBaseSize when it differs, and colour. Without a font the expression alone.
std::string MakeFormattingReplacement(const std::string& xExpression, const std::optional<CFont>& xFont,
                                      int xBaseSize);
