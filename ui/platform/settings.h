#pragma once
/// The program's settings: read once at start from the user's configuration file
/// (~/.config/Loomwright/Quillmark.conf, section [Quillmark]), never written.

#include "support/res/texts.h"

#include <QString>

class QCoreApplication;

/// What the settings decide for this run.
struct CProgramSettings {
    QString m_DataDir;               ///< absolute data folder ("Websites", "Layouts" live below it)
    ELanguage m_Language = eEnglish; ///< language of every text
};

/// Reads "DataDir" (default "..", a relative folder is taken from the program's folder) and "Language".
CProgramSettings ReadProgramSettings();
/// Reads "Language" alone: German exactly for "de", English for anything else (default "en").
ELanguage ReadLanguageSetting();
/// Makes xLanguage current for every text set and, for German, gives Qt's standard buttons and
/// dialogs and the editors' context menu their German texts.
void ApplyLanguageSetting(ELanguage xLanguage, QCoreApplication& xApp);
