#include "ui/platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

/// The one place the settings live: organisation, application and section.
QVariant ReadSetting(const QString& xKey, const QString& xDefault) {
    QSettings settings("Loomwright", "Quillmark");
    settings.beginGroup("Quillmark");
    return settings.value(xKey, xDefault);
}

} // namespace

ELanguage ReadLanguageSetting() {
    return ReadSetting("Language", "en").toString() == "de" ? eGerman : eEnglish;
}

CProgramSettings ReadProgramSettings() {
    // Resolved explicitly: the program never changes its current folder.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString dataDir = ReadSetting("DataDir", "..").toString();
    return {QDir::cleanPath(programDir.absoluteFilePath(dataDir)), ReadLanguageSetting()};
}

void ApplyLanguageSetting(ELanguage xLanguage, QCoreApplication& xApp) {
    g_eLanguage = xLanguage;
    if (xLanguage != eGerman) return;
    // Qt's standard buttons and dialogs, and the editors' context menu.
    for (const char* catalog : {"qtbase_de", "qscintilla_de"}) {
        auto* translator = new QTranslator(&xApp);
        if (translator->load(catalog, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            xApp.installTranslator(translator);
        else
            delete translator;
    }
}
