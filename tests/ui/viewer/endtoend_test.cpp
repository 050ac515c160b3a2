// One session as a user has it: open the example, change a page's text, view it, create the
// site, save the project, open it again; nothing typed or stored may be lost on the way.

#include "tests/ui/common/openeddocuments.h"
#include "tests/ui/mainwindow/windowfixture.h"
#include "tests/ui/viewer/webpagewait.h"
#include "ui/editors/codeeditor.h"
#include "ui/viewer/previewscheme.h"
#include "ui/viewer/viewer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTest>

namespace {

// The scheme must be known before Qt WebEngine starts.
const bool SchemeRegistered = (RegisterPreviewScheme(), true);

class EndToEnd : public MainWindowTest {
protected:
    QString Folder() const { return m_Scratch.path() + "/with blanks/"; }
    QByteArray Bytes(const QString& xName) const {
        QFile file(Folder() + xName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ShowText(const QString& xTitle) {
        Tree()->setCurrentIndex(IndexOf(xTitle));
        Find<QTabWidget>("pc_Page")->setCurrentWidget(Find<QWidget>("ts_PageText"));
    }
    CCodeEditor& Text() const { return *Find<CCodeEditor>("ee_Text"); }
    /// Types xText key by key, umlauts included (QTest's key clicks know only ASCII).
    void Type(const QString& xText) {
        for (const QChar character : xText) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&Text(), &press);
        }
    }
    CViewer& Viewer() const { return *Find<CViewer>("frm_Viewer"); }
};

TEST_F(EndToEnd, EditViewCreateSaveAndReopen) {
    m_Window->OpenProject(Example());
    const QByteArray project = Bytes("example.wst");
    const QByteArray text = Bytes("texts/about.txt");

    // Typed at the end of the page text: a new paragraph with an umlaut.
    ShowText("About us");
    Text().SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QTest::keyClick(&Text(), Qt::Key_Return);
    Type(QString::fromUtf8("Fresh rye on Fridays, s\xC3\xBC\xC3\x9F"));
    QTest::keyClick(&Text(), Qt::Key_Return);
    EXPECT_TRUE(Modified());

    // The viewer shows the unsaved text.
    m_Window->UpdateActions();
    ASSERT_TRUE(LoadsWith(*Viewer().View().page(), [&] { Find<QAction>("ac_View")->trigger(); }));
    EXPECT_TRUE(
        RunScript(*Viewer().View().page(), QString::fromUtf8("document.body.textContent.includes("
                                                             "'Fresh rye on Fridays, s\xC3\xBC\xC3\x9F')"))
            .toBool());
    Viewer().close();

    // The run asks about the changed text; Yes saves it, and the page opens afterwards.
    COpenedDocuments opened;
    m_Dialogs.AnswerYesNoCancel(EAnswer::Yes);
    Find<QAction>("ac_CreateWebSite")->trigger();
    EXPECT_EQ(m_Dialogs.Calls().back().m_Text, "Save actual text \"texts/about.txt\"?");
    ASSERT_EQ(opened.m_Paths.size(), 1);
    const QByteArray typed = "\r\nFresh rye on Fridays, s\xFC\xDF\r\n";
    EXPECT_EQ(Bytes("texts/about.txt"), text + typed);
    EXPECT_TRUE(Bytes("site/about.html").contains("Fresh rye on Fridays, s&uuml;&szlig;"));

    Find<QAction>("ac_SaveWebSite")->trigger();
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Bytes("example.wst"), project) << "the text lives in its own file: the project is unchanged";

    // Opened again, in a new window: the same tree, the typed text in its editor.
    const QString shape = Shape();
    m_Window = std::make_unique<Tfrm_WebSite>(m_Dialogs, m_Scratch.path() + "/data");
    m_Window->OpenProject(Example());
    EXPECT_EQ(Shape(), shape);
    ShowText("About us");
    EXPECT_EQ(Text().Bytes().value(), (text + typed).toStdString());
    EXPECT_FALSE(Modified());
}

} // namespace
