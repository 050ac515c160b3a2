/*
 * Builds the main window for each test over scripted dialogs, after copying the example website
 * into a temporary folder whose path holds a blank. Tests open the example through Example(), find
 * widgets by object name, read the page tree back as one string and look nodes up by title. The
 * window gets the dialogs and a data folder inside the same scratch folder.
 */
#pragma once
// The main window over scripted dialogs, with the example project copied to a scratch folder.

#include "tests/ui/common/scripteddialogs.h"
#include "ui/mainwindow/form_website.h"
#include "ui/platform/encoding.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        // The copy is made before the window is built, so Example() names a file that is already
        // in place.
        CopyFolder(QUILL_EXAMPLES "/website", m_Scratch.path() + "/with blanks");
        m_Window = std::make_unique<Tfrm_WebSite>(m_Dialogs, m_Scratch.path() + "/data");
    }

    /// The example project's file in the scratch folder (its folder name holds a blank).
    std::string Example() const { return ToCp1252(m_Scratch.path() + "/with blanks/example.wst").value(); }

    template <class T> T* Find(const char* xName) const {
        T* found = m_Window->findChild<T*>(xName);
        EXPECT_NE(found, nullptr) << xName;
        return found;
    }
    QTreeView* Tree() const { return Find<QTreeView>("tv_WebSite"); }
    QString FieldText(const char* xName) const { return Find<QLineEdit>(xName)->text(); }

    /// The tree's titles in tree order, each after its level.
    QString Shape() const {
        QString shape;
        const QAbstractItemModel* model = Tree()->model();
        // std::function lets the lambda call itself. For the example the walk yields "0Willow
        // Creek Bakery 1Home 1About us 2Our team ...", each title after its depth and a blank.
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& xParent, int xLevel) {
            for (int row = 0; row < model->rowCount(xParent); ++row) {
                const QModelIndex index = model->index(row, 0, xParent);
                shape += QString::number(xLevel) + index.data().toString() + " ";
                walk(index, xLevel + 1);
            }
        };
        walk({}, 0);
        return shape;
    }
    /// The index of the node titled xTitle.
    QModelIndex IndexOf(const QString& xTitle) const {
        // Looks recursively below the first root row for a single exact title; no match gives an
        // invalid index.
        const QModelIndexList found = Tree()->model()->match(
            Tree()->model()->index(0, 0), Qt::DisplayRole, xTitle, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    bool Modified() const { return m_Window->Project().m_Project.m_Modified; }

    static void CopyFolder(const QString& xFrom, const QString& xTo) {
        QDir().mkpath(xTo);
        for (const QFileInfo& entry : QDir(xFrom).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.isDir())
                CopyFolder(entry.filePath(), xTo + "/" + entry.fileName());
            else
                QFile::copy(entry.filePath(), xTo + "/" + entry.fileName());
        }
    }

    // Declared before the dialogs and the window, so it is destroyed after both of them.
    QTemporaryDir m_Scratch;
    CScriptedDialogs m_Dialogs;
    std::unique_ptr<Tfrm_WebSite> m_Window;
};
