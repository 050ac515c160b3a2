/*
 * Builds a page record from its title; other members keep their initializers.
 */
#include "site/model/webpage.h"

CWebPage::CWebPage(const std::string& xTitle) : Title(xTitle) {}
