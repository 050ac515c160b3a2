#include "site/model/website.h"

#include "site/projectfile/projectlines.h"

CWebSite::CWebSite(const std::string& xTitle) : Title(xTitle) {}

bool CWebSite::WriteSection(std::ostream& xOut) const {
    WriteLine(xOut, "[WEB_SITE]");
    WriteKey(xOut, "WEBSITE_TITLE", Title);
    WriteKey(xOut, "LAYOUT_FILE", LayoutFile);
    WriteKey(xOut, "TARGET_DIRECTORY", TargetDirectory);
    WriteKey(xOut, "DESCRIPTION", Description);
    WriteKey(xOut, "KEYWORDS", Keywords);
    WriteLine(xOut);
    return true;
}
