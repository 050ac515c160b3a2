#include "site/program/programtexts.h"

#include "support/resqlmark.h"
#include "support/resstringfactory.h"

std::string ProgramText(int xID) {
    const char* text = FindResString<ROrovidivi>(xID);
    return text ? text : "";
}
