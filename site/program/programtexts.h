#pragma once
/// The program's own texts that the project commands show, in the current language.

#include <string>

/// Text numbers of the program's text set.
enum EProgramText : int {
    txtCouldNotOpenFile = 120, ///< "Could not open file: "
    txtCouldNotParse = 121,    ///< "Could not open parse: "
    txtRecalcRelative = 122,   ///< "Recalculate relative paths (recommended yes)?"
    txtSiteIncomplete = 123,   ///< "The website must have a title a layout file and a target directory!"
    txtPageIncomplete = 124,   ///< "All pages must have a title and a text file!"
    txtBackupFailed = 125,     ///< "Could not make a backup!" CR LF "Save file anyhow?"
    txtError = 126,            ///< "Error", the caption of error reports
    txtWarning = 127,          ///< "Warning", the caption of the remove-page question
    txtRemovePage = 128,       ///< "Do you really want to remove the actual page?"
    txtCouldNotCreate = 129,   ///< "Sorry, could not create the file!"
    txtIsSourceFile = 130,     ///< " could not be created, as it's the source file!"
    txtConversionError = 131,  ///< "Error on conversion to HTML for file:" LF "  "
    txtUndefinedColors = 132,  ///< "There are undefined color constants in the layout file!" ...
    txtRecordExists = 133,     ///< "At least one record could not be insertet, as it already exists!"
    txtNoWebSite = 134,        ///< "You first have to open an existing website or to create a new one!"
    txtNoLayout = 135,         ///< "You first have to select a layout!"
    txtNoPage = 136,           ///< "You first have to insert a page!"
    txtSaveWebSite = 137,      ///< "Do you want to save the changes of the website?"
    txtSaveText = 138,         ///< "Save actual text \"%s\"?"
    txtNeedsLoomwright = 139,  ///< "Sorry, you have to use Loomwright to create a project file"
    txtRemoveRow = 141,        ///< "Do you really want to remove the actual row?"
    txtClearTable = 142,       ///< "Do you really want to clear the whole table?"
    txtSelectRow = 143,        ///< "Please select a row!"
    txtNameRule = 144,         ///< "The names for constants may contain alphanumic characters or ..."
    txtNewPage = 146,          ///< "new page"
    txtNewWebSite = 147,       ///< "new website"
    txtLayoutFilter = 148,     ///< "Template files (*.tpl)|*.tpl|all files (*.*)|*.*"
    txtProjectFilter = 149,    ///< "Quillmark files (*.wst)|*.wst|all files (*.*)|*.*"
    txtTextFilter = 150,       ///< "Text files (*.txt)|*.txt|all files (*.*)|*.*"
    txtHtmlFilter = 151,       ///< "HTML files (*.html)|*.html|all files (*.*)|*.*"
    txtConverterFilter = 152,  ///< "Loomwright project (*.lwp)|*.lwp|all files (*.*)|*.*"
    txtSaveLayout = 156,       ///< "Save layout \"%s\"?"
    txtParentNotInMenu = 159,  ///< "This page cannot be shown in the menu, as its parent ..."
    txtNotStorable = 168, ///< "The text holds a character that Quillmark cannot store: %s." (the character)
    txtCouldNotWriteFile = 169,   ///< "Could not write file: "
    txtCouldNotReplaceFile = 170, ///< "Could not replace file: "
    txtSameOutputFile = 171,      ///< " could not be created, as another page was already written to it!"
    txtVersionTooLarge = 172,     ///< "The version number is too large"
    txtWebSiteFailed = 173,       ///< "Error on creating the website:" LF
    txtPreviewFailed = 174,       ///< "Error on creating the preview:" LF
    txtWholeNumberOnly = 175,     ///< "Only a whole number of at most 9 digits can be entered here."
    txtGenerationRunning = 176,   ///< "The website is being created. Please wait ..."
    txtNotReadBack = 177,         ///< "A text that begins with a blank, a tab or "//" is not read back ..."
    txtProgramPurpose = 178,      ///< "Builds a small static website from plain text files." (the about box)
    txtReplaceThis = 179,         ///< "Replace this occurrence of \"%s\"?" (no longer shown; number kept)
    txtRunStopped = 180,          ///< "The creation of the website was stopped by Escape. Pages written: %s"
    txtFirstPageWritten = 181,    ///< "The website was created, but no program was found to show it. ..."
    txtUnreachablePath = 182,     ///< "This path cannot be reached on this system, as it names a drive ..."
    txtRunSummary = 183,          ///< "Not every page was written. Pages written: %s, failed: %s, ..."
    txtNotRegularFile = 184,      ///< "This is not a regular file: "
    txtNumberTooLarge = 185,      ///< "The number is too large (at most 2147483647)"
    txtReplaceWith = 186,         ///< "Replace \"%s\" with \"%s\"?" (the replace prompt)
    txtHelpNotShown = 187,        ///< "No program was found to show the help. Its start page is: "
    txtNoPreviewAsRoot = 188,     ///< "The preview cannot be shown: its browser engine does not start ..."
    txtFileTooLarge = 189,        ///< "This file is too large to be read (%s bytes, at most %s): "
    txtPreviousContentKept = 190, ///< "The file's previous content is kept whole in: "
    txtWriteInterrupted = 191,    ///< "A write of the file %s was interrupted; ... kept whole in: %s"
    txtFolderNotWritable = 192,   ///< "Its folder cannot be written, ... The file is unchanged. The folder: "
    txtChangedOnDisk = 193,       ///< "The file \"%s\" has been changed or deleted on disk since it was ..."
    txtNotStorableSeveral =
        194,                ///< "The text holds characters that Quillmark cannot store: %s." (the characters)
    txtNoProjectFile = 195, ///< "No project file was named."
    txtAndMore = 196,       ///< " and %s more" (after the characters named)
    txtCopyNotMade = 197,   ///< "The file is written in place, which needs a copy ... The file is unchanged."
    txtBackupNotKept = 198, ///< "The website is saved, but its previous file ... as its backup: "
    txtLinkRefused = 199,   ///< "The link %s was not followed, so nothing was written through it: ..."
    txtFileInUse = 200,     ///< "Another program is using the file, so it was left as it was. ..."
    txtFilePutBack = 201,   ///< "The write stopped part way, and ... was put back: the file is unchanged."
    txtFileTorn = 202,      ///< "The write stopped part way, ... so the file is incomplete."
    txtFileWaiting = 203,   ///< "Quillmark is waiting for a file that another program is using. ..."
    txtNoLocalFolder = 204, ///< "Please type a folder on the computer, or choose one with \"...\"."
    txtNoSuchFolder = 205,  ///< "There is no folder of this name on the computer: "
    txtRunNotDone = 206,    ///< "The website was not created, as a text you chose to save ... was not saved."
    txtCopyBesideMount = 207, ///< "The file is mounted over its name from elsewhere, ... The mount point: "
    txtLinkNotRead = 208,     ///< "The link %s was not followed, so nothing was read through it: ..."
    txtSecondNameNotWritten = 209,   ///< "The file has more than one name, so nothing was written to it: ..."
    txtSecondNameNotRead = 210,      ///< "The file has more than one name, so it was not read: ..."
    txtNameChangingNotWritten = 211, ///< "The file changed while it was being written, so nothing was ..."
    txtNameChangingNotRead = 212,    ///< "The file changed while it was being read, so it was not read: ..."
    txtRunFileWaiting = 213,         ///< "Quillmark is waiting for a file ... press Escape to stop the run."
};

/// The product name, the caption of notices and of the other questions.
inline constexpr const char* kProductName = "Quillmark";

/// Text xID of the program's text set; empty when the set lacks it.
std::string ProgramText(int xID);
