// Quillmark: starts the application, reads the settings, shows the main window and opens the
// project named on the command line.

#include "site/program/programtexts.h"
#include "ui/platform/guardedapplication.h"
#include "ui/platform/settings.h"
#include "ui/platform/slotguard.h"
#include "ui/viewer/previewscheme.h"

#include <QMainWindow>

int main(int argc, char** argv) {
    // Qt WebEngine shares its OpenGL contexts; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterPreviewScheme();
    CGuardedApplication app(argc, argv);
    try {
        app.setApplicationName(kProductName);
        const CProgramSettings settings = ReadProgramSettings();
        ApplyLanguageSetting(settings.m_Language, app);

        QMainWindow window;
        window.setWindowTitle(kProductName);
        window.show();
        return app.exec();
    } catch (...) {
        ShowErrorBox(CurrentExceptionText());
    }
    return 0;
}
