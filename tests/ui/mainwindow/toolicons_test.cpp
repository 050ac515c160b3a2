// The tool bars' icons: from the desktop's icon theme, one for each command, greyed only when
// the command is disabled.

#include "tests/ui/common/screenshot.h"
#include "tests/ui/mainwindow/windowfixture.h"
#include "ui/dialogs/sitetabledialogs.h"
#include "ui/platform/toolicons.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>

namespace {

QImage Picture(const QAction& xAction, QIcon::Mode xMode) {
    return xAction.icon().pixmap(24, xMode).toImage();
}

// Without a desktop session Qt knows no theme with action icons: the program's own is chosen.
TEST(ToolIcons, TheIconThemeIsFound) {
    ToolIcon("document-new");
    EXPECT_TRUE(QIcon::hasThemeIcon("document-new")) << "theme " << QIcon::themeName().toStdString();
    EXPECT_FALSE(ToolIcon("an-icon-no-theme-has").isNull()) << "drawn instead";
}

TEST_F(MainWindowTest, EveryToolButtonHasAnIconOfItsOwnThatGreysWhenDisabled) {
    m_Window->OpenProject(Example());
    m_Window->UpdateActions();
    const QList<QAction*> tools = Find<QToolBar>("ToolBar1")->actions();
    ASSERT_GE(tools.size(), 14);
    for (qsizetype i = 0; i < tools.size(); ++i) {
        const std::string name = tools[i]->objectName().toStdString();
        EXPECT_FALSE(tools[i]->icon().isNull()) << name;
        EXPECT_NE(Picture(*tools[i], QIcon::Normal), Picture(*tools[i], QIcon::Disabled)) << name;
        for (qsizetype k = 0; k < i; ++k) {
            // The two switches to external style sheets mean the same.
            const bool external = name.ends_with("Ext") && tools[k]->objectName().endsWith("Ext");
            if (!external) {
                EXPECT_NE(Picture(*tools[i], QIcon::Normal), Picture(*tools[k], QIcon::Normal))
                    << name << " looks like " << tools[k]->objectName().toStdString();
            }
        }
    }
    Find<QToolBar>("ToolBar1")->grab().save(QUILL_SCREENS "/main-tool-bar.png");
}

} // namespace
