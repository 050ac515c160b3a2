#pragma once
/// The program's settings as a test sets them: in this test process's own settings folder.

#include "support/res/texts.h"

#include <QSettings>
#include <QString>
#include <gtest/gtest.h>

/// Writes xValue under xKey of the program's section ("Language", "DataDir").
inline void WriteProgramSetting(const QString& xKey, const QString& xValue) {
    QSettings settings("Loomwright", "Quillmark");
    settings.beginGroup("Quillmark");
    settings.setValue(xKey, xValue);
    settings.sync();
}

/// A test that changes settings or the language: both are as before when it ends.
class CSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        QSettings("Loomwright", "Quillmark").clear();
        g_eLanguage = eEnglish;
    }
};
