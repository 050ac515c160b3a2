/*
 * Builds a site record from its title; other members keep their initializers.
 */
#include "site/model/website.h"

CWebSite::CWebSite(const std::string& xTitle) : Title(xTitle) {}
