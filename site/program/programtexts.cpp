/*
 * Looks a text up by number in the program's resource strings.
 */
#include "site/program/programtexts.h"

#include "support/res/qlmark.h"
#include "support/res/stringfactory.h"

std::string ProgramText(int xID) {
    const char* text = FindResString<ROrovidivi>(xID);
    return text ? text : "";
}
