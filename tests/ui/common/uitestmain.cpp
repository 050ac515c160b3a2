// The main of every window test program: a fresh settings and runtime folder for this process, the
// offscreen platform unless another is asked for, then the application and the tests.

#include "ui/platform/guardedapplication.h"
#include "ui/platform/shellopen.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Sets xName to xValue unless the environment already has it.
void SetDefault(const char* xName, const QByteArray& xValue) {
    if (qEnvironmentVariableIsEmpty(xName)) qputenv(xName, xValue);
}

/// The folder that holds the tests' scratch folders: QUILL_UI_SCRATCH, else the temporary folder.
QString ScratchRoot() {
    const QString root = qEnvironmentVariableIsEmpty("QUILL_UI_SCRATCH")
                             ? QDir::tempPath()
                             : qEnvironmentVariable("QUILL_UI_SCRATCH");
    QDir().mkpath(root);
    return root;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir scratch(ScratchRoot() + "/test-XXXXXX"); // removed when the tests end
    if (!scratch.isValid()) return 1;
    const QDir dir(scratch.path());
    dir.mkpath("config");
    dir.mkpath("runtime");
    QFile::setPermissions(dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("runtime")));
    SetDefault("QT_QPA_PLATFORM", "offscreen");
    SetDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CGuardedApplication app(argc, argv);
    app.setApplicationName("Quillmark");
    // A desktop without a browser: no test starts the machine's own, and those that open files
    // put an opener of their own in its place.
    SetDocumentOpener([](const QString&) { return false; });
    return RUN_ALL_TESTS();
}
