/*
 * Turns an escaping exception into an error message: RunGuarded catches anything its body throws,
 * and ShowError shows the text that CurrentExceptionText takes from it.
 */
#include "ui/platform/slotguard.h"

#include "runtime/CLW_Message.h"
#include "site/program/programtexts.h"

#include <exception>

std::string CurrentExceptionText() {
    // CLW_Message is not a std::exception: it must be caught first.
    try {
        // Rethrows the exception being handled so that the catch clauses below can sort it by
        // type; with no exception in flight, std::terminate is called.
        throw;
    } catch (const loom::CLW_Message& message) {
        return message.GetText();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

void ShowError(CUserDialogsAbs& xDialogs, const std::string& xText) {
    xDialogs.ShowMessage(xText, ProgramText(txtError));
}

bool RunGuarded(CUserDialogsAbs& xDialogs, const std::function<void()>& xBody) {
    try {
        xBody();
        return true;
    } catch (...) {
        ShowError(xDialogs, CurrentExceptionText());
        return false;
    }
}
