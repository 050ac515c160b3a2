#pragma once
/// What the project commands need from the user interface: message boxes, questions and the
/// choice of a project file. The main window implements it; tests fake it.

#include <string>

/// The answer to a question with Yes, No and Cancel.
enum class EAnswer { Yes, No, Cancel };

/// The button of a yes/no question that Return presses.
enum class EDefaultButton { Yes, No };

class CUserDialogsAbs {
public:
    virtual ~CUserDialogsAbs() = default;

    /// Shows xText in a message box captioned xCaption, with an OK button.
    virtual void ShowMessage(const std::string& xText, const std::string& xCaption) = 0;
    /// Asks xText with Yes and No, xDefault the button Return presses; true for Yes.
    virtual bool AskYesNo(const std::string& xText, const std::string& xCaption, EDefaultButton xDefault) = 0;
    /// Asks xText with Yes, No and Cancel.
    virtual EAnswer AskYesNoCancel(const std::string& xText, const std::string& xCaption) = 0;
    /// Lets the user choose the file to save the project as (the save dialog of project
    /// files, in the data folder's "Websites"); empty when the dialog is cancelled.
    virtual std::string ChooseProjectFileToSave() = 0;
};
