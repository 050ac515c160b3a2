// Quillmark: starts the application, reads the settings, shows the main window and opens the
// project named on the command line.

#include "site/program/programtexts.h"
#include "support/files/sizesignal.h"
#include "ui/mainwindow/form_website.h"
#include "ui/platform/commandline.h"
#include "ui/platform/encoding.h"
#include "ui/platform/guardedapplication.h"
#include "ui/platform/settings.h"
#include "ui/platform/slotguard.h"
#include "ui/viewer/previewscheme.h"

int main(int argc, char** argv) {
    CatchFileSizeSignal();
    // Qt WebEngine shares its OpenGL contexts; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterPreviewScheme();
    CGuardedApplication app(argc, argv);
    try {
        app.setApplicationName(kProductName);
        const CProgramSettings settings = ReadProgramSettings();
        ApplyLanguageSetting(settings.m_Language, app);

        Tfrm_WebSite window(settings.m_DataDir);
        window.show();
        // A project named on the command line that does not exist opens nothing and says nothing.
        const QString project = ProjectFromArguments(app.arguments().mid(1));
        if (const std::optional<std::string> path = ToCp1252(project); path && !path->empty())
            window.OpenProject(*path);
        return app.exec();
    } catch (...) {
        ShowErrorBox(CurrentExceptionText());
    }
    return 0;
}
