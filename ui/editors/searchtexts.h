#pragma once
/// Names of the texts of the find and replace dialogs (CReseasysearch, support/res/easysearch.cpp).

/// Text numbers of the search dialogs' text set.
enum ESearchText : int {
    srchFindCaption = 0,      ///< "Find Text", the find dialog's caption
    srchTextToFind = 1,       ///< "&Text to find:"
    srchOptions = 2,          ///< "Options:"
    srchCaseSensitive = 3,    ///< "&Case sensitive"
    srchWholeWords = 4,       ///< "&Whole words only"
    srchRegularExpr = 5,      ///< "Regular e&xpressions"
    srchScope = 6,            ///< "Scope:"
    srchScopeItems = 7,       ///< "&Global\n&Selected text", one radio button each
    srchDirection = 8,        ///< "Direction"
    srchForward = 9,          ///< "Forward"
    srchBackward = 10,        ///< "Backward"
    srchOrigin = 11,          ///< "Origin"
    srchOriginItems = 12,     ///< "&From cursor\n&Entire scope", one radio button each
    srchCancel = 13,          ///< "Cancel"
    srchHelp = 14,            ///< "&Help"
    srchReplaceWith = 15,     ///< "&Replace with:"
    srchReplaceCaption = 16,  ///< "Replace With", the replace dialog's caption
    srchPromptOnReplace = 17, ///< "&Prompt On Replace"
    srchReplaceAll = 18,      ///< "Replace &All"
};
