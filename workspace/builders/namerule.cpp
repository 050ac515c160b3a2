#include "workspace/builders/namerule.h"

#include "site/program/programtexts.h"
#include "site/projectfile/projectlines.h"
#include "workspace/project/propertyfields.h"

bool CheckName(const std::string& xName, CUserDialogsAbs& xDialogs) {
    if (IsIdentifier(xName)) return true;
    xDialogs.ShowMessage(ProgramText(txtNameRule), kProductName);
    return false;
}

bool CheckValue(const std::string& xValue, CUserDialogsAbs& xDialogs) {
    WarnIfNotReadBack(xValue, xDialogs);
    return IsReadBack(xValue);
}
