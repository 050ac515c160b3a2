#pragma once
/// The program's settings as a test sets them: in this test process's own settings folder.

#include <QSettings>
#include <QString>

/// Writes xValue under xKey of the program's section ("Language", "DataDir").
inline void WriteProgramSetting(const QString& xKey, const QString& xValue) {
    QSettings settings("Loomwright", "Quillmark");
    settings.beginGroup("Quillmark");
    settings.setValue(xKey, xValue);
    settings.sync();
}
