#include "workspace/builders/namerule.h"

#include "site/model/replacementtable.h"
#include "site/model/valuerules.h"
#include "site/program/programtexts.h"

bool CheckName(const std::string& xName, CUserDialogsAbs& xDialogs) {
    if (IsIdentifier(xName)) return true;
    xDialogs.ShowMessage(ProgramText(txtNameRule), kProductName);
    return false;
}

bool CheckValue(const std::string& xValue, CUserDialogsAbs& xDialogs) {
    // A search text of the replacements is stored as raw as any other value.
    if (CReplacementTable::IsStorableSearch(xValue)) return true;
    xDialogs.ShowMessage(ProgramText(txtNotReadBack), kProductName);
    return false;
}
