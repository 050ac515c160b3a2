#include "ui/platform/commandline.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, TheProjectIsTheWholeArgumentTextWithoutItsQuotes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("my site.wst");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = dir.path();

    const struct {
        QStringList arguments;
        QString expected;
    } cases[] = {
        {{path}, path},
        {{'"' + path + '"'}, path},
        {{'\'' + path + '\''}, path},
        {{folder + "/my", "site.wst"}, path}, // a launcher split it at the blank
        {{"\"" + path}, ""},                  // one quote alone stays and names nothing
        {{folder + "/missing.wst"}, ""},
        {{folder}, ""}, // a folder is not a project
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectFromArguments(c.arguments), c.expected) << c.arguments.join('|').toStdString();
}

} // namespace
