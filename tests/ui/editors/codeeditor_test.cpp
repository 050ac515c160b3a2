/*
 * Tests the code editor widget for each editor kind, and how it loads, shows, styles, saves and
 * transforms single-byte text. Bytes go in through SetBytes or LoadFile and come back through
 * Bytes or SaveFile. The tests check that line ends become CR LF, that a character the encoding
 * cannot hold is refused, and that a failed read or write leaves the editor text and the file as
 * they were, with one message. Some tests need a shown, focused widget, so CShownEditor shows the
 * editor and waits until it is exposed before keys are sent. The HTML styling test swaps in a
 * lexer around RecordedHtmlRules, which stores its input size in a global for the test to read
 * after a repaint.
 */
#include "tests/common/filesizelimit.h"
#include "tests/ui/common/screenshot.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/editors/codeeditor.h"
#include "ui/editors/highlightrules.h"
#include "ui/editors/rulelexer.h"
#include "workspace/editing/lineends.h"
#include "workspace/editing/textcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qscilexer.h>
#include <gtest/gtest.h>

namespace {

/// The bytes of the file at xPath.
std::string FileBytes(const QString& xPath) {
    QFile file(xPath);
    // A file that cannot be opened reads as "<missing>", so a comparison fails instead of matching
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

/// Types xText into xWidget key by key, as the keyboard would (any character, not only ASCII).
void Type(QWidget& xWidget, const QString& xText) {
    // Each character goes as the text of a key event with no key code, so characters that no key
    // produces directly, such as €, can be typed too.
    for (QChar c : xText)
        QTest::sendKeyEvent(QTest::Click, &xWidget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

/// An editor shown and focused, as the user meets it.
struct CShownEditor {
    explicit CShownEditor(EEditorKind xKind) : editor(xKind) {
        editor.resize(600, 400);
        editor.show();
        editor.activateWindow();
        editor.setFocus();
        // Keys sent before the window is exposed could be lost, so this waits and fails the test
        // if the window never appears.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    CCodeEditor editor;
};

TEST(CodeEditorTest, EachKindHasItsTabWidthMarginColourAndRules) {
    const struct {
        EEditorKind kind;
        int tabWidth;
        QColor margin;
        bool findsAtCursor;
    } cases[] = {
        {EEditorKind::Layout, 1, QColor(0xFF, 0x00, 0x00), true},
        {EEditorKind::LayoutHtml, 8, QColor(0xFF, 0x00, 0xFF), false},
        {EEditorKind::Text, 1, QColor(0xFF, 0xFF, 0xE1), true},
        {EEditorKind::Html, 8, QColor(0xA6, 0xCA, 0xF0), false},
    };
    for (const auto& c : cases) {
        CCodeEditor editor(c.kind);
        EXPECT_EQ(editor.tabWidth(), c.tabWidth);
        const long back =
            editor.SendScintilla(QsciScintilla::SCI_STYLEGETBACK, QsciScintilla::STYLE_LINENUMBER);
        // Scintilla packs a colour with red in the low byte, then green, then blue.
        EXPECT_EQ(QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF), c.margin);
        EXPECT_EQ(editor.FindsTextAtCursor(), c.findsAtCursor);
        EXPECT_EQ(editor.eolMode(), QsciScintilla::EolWindows);
        EXPECT_TRUE(editor.autoIndent());
        // Virtual space lets the caret go past the end of a line; the option bit must be set for
        // every kind.
        EXPECT_NE(editor.SendScintilla(QsciScintilla::SCI_GETVIRTUALSPACEOPTIONS) &
                      QsciScintilla::SCVS_USERACCESSIBLE,
                  0);
    }
}

TEST(CodeEditorTest, TypingPastingAndUndoChangeTheContentCursorKeysDoNot) {
    CShownEditor shown(EEditorKind::Text);
    CCodeEditor& editor = shown.editor;
    editor.SetBytes("first line\r\nsecond\r\n");
    QSignalSpy changed(&editor, &CCodeEditor::ContentChanged);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(editor.isModified());

    // Moving the caret must neither emit ContentChanged nor mark the editor modified.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Home})
        QTest::keyClick(&editor, key);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(editor.isModified());

    QTest::keyClick(&editor, Qt::Key_X);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    // Undo counts as a content change, as does the paste after it.
    EXPECT_EQ(changed.count(), 2);
    QApplication::clipboard()->setText("pasted");
    editor.paste();
    EXPECT_EQ(changed.count(), 3);
}

TEST(CodeEditorTest, AFileSavedUnchangedIsByteIdentical) {
    QTemporaryDir dir;
    const QString source = QString(QUILL_EXAMPLES) + "/website/texts/about.txt";
    const std::string original = FileBytes(source);
    // Without a non-ASCII byte the round trip would not test the encoding at all.
    ASSERT_NE(original.find('\xFC'), std::string::npos) << "the fixture holds a non-ASCII byte";
    CScriptedDialogs dialogs;
    CCodeEditor editor(EEditorKind::Text);
    ASSERT_TRUE(editor.LoadFile(source.toStdString(), dialogs));
    const QString copy = dir.filePath("about.txt");
    ASSERT_TRUE(editor.SaveFile(copy.toStdString(), dialogs));
    EXPECT_EQ(FileBytes(copy), original);
    EXPECT_EQ(editor.Bytes(), original);
}

TEST(CodeEditorTest, SavedTextIsWindows1252WithCrLf) {
    QTemporaryDir dir;
    CShownEditor shown(EEditorKind::Layout);
    CCodeEditor& editor = shown.editor;
    editor.SetBytes("Gr\xFC\xDF"
                    "e\nzwei");
    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClick(&editor, Qt::Key_Return);
    // The caret is at the end of the first line, so Return inserts CR LF there and € and ä go on a
    // new second line; they are saved as \x80 and \xE4, and the "\n" from SetBytes is saved as CR
    // LF.
    Type(editor, QString::fromUtf8("€ä"));
    CScriptedDialogs dialogs;
    const QString path = dir.filePath("layout.tpl");
    ASSERT_TRUE(editor.SaveFile(path.toStdString(), dialogs));
    EXPECT_EQ(FileBytes(path), "Gr\xFC\xDF"
                               "e\r\n\x80\xE4\r\nzwei");
    // A successful save clears the modified mark.
    EXPECT_FALSE(editor.isModified());
}

TEST(CodeEditorTest, ACharacterWindows1252CannotHoldIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    CShownEditor shown(EEditorKind::Text);
    CCodeEditor& editor = shown.editor;
    Type(editor, QString::fromUtf8("Erd\u0151s"));
    CScriptedDialogs dialogs;
    const QString path = dir.filePath("page.txt");
    EXPECT_FALSE(editor.SaveFile(path.toStdString(), dialogs));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(editor.isModified());
    // One error box names the character and its code point.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].m_Text,
              "The text holds a character that Quillmark cannot store: \u0151\u00A0(U+0151).");
    EXPECT_EQ(dialogs.Calls()[0].m_Caption, "Error");
}

TEST(CodeEditorTest, AFileThatCannotBeReadOrWrittenIsReported) {
    CScriptedDialogs dialogs;
    CCodeEditor editor(EEditorKind::Layout);
    editor.SetBytes("kept");
    EXPECT_FALSE(editor.LoadFile("/nonexistent/layout.tpl", dialogs));
    // A failed load leaves the earlier text in place.
    EXPECT_EQ(editor.Bytes(), "kept");
    // The typed edit gives the editor changes to save, so the save below is attempted.
    QTest::keyClicks(&editor, "x");
    EXPECT_FALSE(editor.SaveFile("/nonexistent/layout.tpl", dialogs));
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{
                  "Could not open file: /nonexistent/layout.tpl\nNo such file or directory",
                  "Could not open file: /nonexistent/layout.tpl\nNo such file or directory"}));
}

// A file-size limit makes the write fail as a full disk does: the file keeps its old text whole.
TEST(CodeEditorTest, ASaveThatFailsLeavesTheFileWholeAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("about.txt");
    // The old file is larger than the 4096-byte limit, yet it must come through the failed save
    // unchanged.
    const std::string old(10000, 'o');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old.data(), static_cast<qint64>(old.size()));
    }
    CScriptedDialogs dialogs;
    CCodeEditor editor(EEditorKind::Text);
    editor.SetBytes(std::string(20000, 'n'));
    editor.insert("typed");
    {
        // The limit lasts only for this block, so the checks after it read the file without it.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(editor.SaveFile(path.toStdString(), dialogs));
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_TRUE(editor.isModified());
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{"Could not write file: " + path.toStdString() + "\nFile too large"});
    // Hidden files are listed too, so a temporary file left by the failed write would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no new file stays behind";
}

// A device is read for ever; a path with a drive or a server is not resolved against the
// current folder, where a save would make a file of that name.
TEST(CodeEditorTest, OnlyARegularFileOfThisSystemIsReadOrWritten) {
    CScriptedDialogs dialogs;
    CCodeEditor editor(EEditorKind::Layout);
    editor.SetBytes("kept");
    // /dev/null is a device, not a regular file, so it is refused.
    EXPECT_FALSE(editor.LoadFile("/dev/null", dialogs));
    // On this system a path with a drive letter is refused, not read as a file name in the current
    // folder.
    EXPECT_FALSE(editor.LoadFile("C:\\layout.tpl", dialogs));
    EXPECT_EQ(editor.Bytes(), "kept");
    EXPECT_FALSE(editor.SaveFile("C:\\layout.tpl", dialogs));
    EXPECT_FALSE(QFile::exists("C:\\layout.tpl"));
    const std::string unreachable = "This path cannot be reached on this system, as it names a drive or a "
                                    "server, or is relative in a website not yet saved: ";
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{"This is not a regular file: /dev/null",
                                        unreachable + "C:\\layout.tpl", unreachable + "C:\\layout.tpl"}));
}

TEST(CodeEditorTest, BlankLinesAreStyledWholeInTheEditor) {
    CShownEditor shown(EEditorKind::Text);
    CCodeEditor& editor = shown.editor;
    editor.SetBytes("text\r\n \r\n  \r\n   \r\nhttp://x.org");
    // Styles the whole text at once, since the editor may not have styled parts it has not drawn.
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const auto styleAt = [&](int line, int index) {
        return static_cast<int>(
            editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, editor.positionFromLineIndex(line, index)));
    };
    EXPECT_EQ(styleAt(0, 0), tnone);
    EXPECT_EQ(styleAt(1, 0), tnot);
    EXPECT_EQ(styleAt(1, 1), tnot); // the line end too: the background fills the line
    EXPECT_EQ(styleAt(2, 0), tpre);
    EXPECT_EQ(styleAt(3, 2), twrong);
    EXPECT_EQ(styleAt(4, 3), turl);
    // Fill to the line end makes a blank line's background run the full width of the editor.
    EXPECT_TRUE(editor.lexer()->eolFill(tnot));
}

// The editor's own conversion of line ends makes a change per line, which took minutes on a
// page of some megabytes: the text goes in as one piece, its line ends made CR LF before.
TEST(CodeEditorTest, TextGoesInWholeWithItsLineEndsMadeCrLf) {
    CCodeEditor editor(EEditorKind::Html);
    editor.SetBytes("old\n");
    QSignalSpy changes(&editor, &QsciScintillaBase::SCN_MODIFIED);
    QSignalSpy content(&editor, &CCodeEditor::ContentChanged);
    std::string lines;
    for (int i = 0; i < 500; ++i)
        lines += "<p>line</p>" + std::string(i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
    editor.SetBytes(lines);

    int inserted = 0;
    for (const QList<QVariant>& change : changes) {
        const int type = change.at(1).toInt();
        inserted += (type & QsciScintillaBase::SC_MOD_INSERTTEXT) ? 1 : 0;
    }
    // Exactly one insertion proves the text went in as a single piece, not one change per line.
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(editor.lines(), 501);
    EXPECT_EQ(editor.Bytes().value(), WithCrLf(lines));
    // Loading text is not an edit: it leaves nothing modified, nothing to undo and no
    // ContentChanged.
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.isUndoAvailable());
    EXPECT_EQ(content.count(), 0);
}

// A page of some megabytes has hundreds of thousands of lines: their numbers must fit the margin.
TEST(CodeEditorTest, TheMarginFitsTheNumberOfTheLastLine) {
    CCodeEditor editor(EEditorKind::Html);
    const auto fits = [&editor](const char* xNumber) {
        const long width =
            editor.SendScintilla(QsciScintilla::SCI_TEXTWIDTH, QsciScintilla::STYLE_LINENUMBER, xNumber);
        // Compares margin 0's width with the pixel width Scintilla measures for the given digits
        // in the line-number style.
        return editor.marginWidth(0) >= width;
    };
    // 200000 newlines make 200001 lines, so six digits must fit.
    editor.SetBytes(std::string(200000, '\n'));
    EXPECT_TRUE(fits("200001"));
    editor.SetBytes("short");
    // After one short line the margin shrinks again but still fits five digits, not six.
    EXPECT_TRUE(fits("99999"));
    EXPECT_FALSE(fits("200001"));
}

/// Records how much text the highlighting rules were last given.
qsizetype g_RulesGiven = 0;
QByteArray RecordedHtmlRules(QByteArrayView xText) {
    // Stores the size before delegating, so a test can see how much text one styling pass was
    // given.
    g_RulesGiven = xText.size();
    return HtmlRuleStyles(xText);
}

// The HTML rules carry tags and comments over lines, yet a change far down a large text is styled
// from the nearest line outside them, not from the text's start, and styled as the whole text.
TEST(CodeEditorTest, TheHtmlRulesStyleALargeTextFromTheNearestPlainLine) {
    CShownEditor shown(EEditorKind::Html);
    CCodeEditor& editor = shown.editor;
    editor.setLexer(new CRuleLexer({{"text", Qt::black, {}}}, RecordedHtmlRules, true, &editor));
    std::string html;
    // Each pass adds three lines, so 2000 passes give 6000 lines plus an empty last one, and last
    // is 6000.
    for (int i = 0; i < 2000; ++i)
        html += "<p class=\"a\">Bread &amp; cakes</p>\r\n<!-- over\r\ntwo lines -->\r\n";
    editor.SetBytes(html);
    const int last = editor.lines() - 1;
    editor.setFirstVisibleLine(last);
    editor.repaint();

    editor.setCursorPosition(last - 2, 0);
    editor.insert("<td\r\nwidth=1>");
    // Reset so that only the repaint after the edit is measured.
    g_RulesGiven = 0;
    editor.repaint();
    EXPECT_GT(g_RulesGiven, 0);
    // Under 1000 bytes shows that styling began near the edit, not at the start of the whole text.
    EXPECT_LT(g_RulesGiven, 1000);

    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0, -1);
    const QByteArray expected = HtmlRuleStyles(editor.bytes(0, editor.length()).left(editor.length()));
    QByteArray styles(editor.length(), 0);
    for (int at = 0; at < editor.length(); ++at)
        styles[at] = static_cast<char>(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, at));
    // After styling everything, each byte's style must equal what the rules give for the whole
    // text in one pass.
    EXPECT_EQ(styles, expected);
}

TEST(CodeEditorTest, ByteOffsetsOfTheCoreSelectTheRightCharacters) {
    CCodeEditor editor(EEditorKind::Text);
    editor.SetBytes("Gr\xFC\xDF"
                    "e \x80 Stra\xDF"
                    "e\r\nzwei");
    // Offsets count the given bytes, one per character: byte 4 is the "e" after the two non-ASCII
    // bytes.
    editor.SelectBytes(4, 1);
    EXPECT_EQ(editor.selectedText(), "e");
    // Bytes 6 to 13 are the eight characters "€ Straße", two of which take more than one byte in
    // UTF-8.
    editor.SelectBytes(6, 8);
    EXPECT_EQ(editor.selectedText(), QString::fromUtf8("€ Straße"));
    // Offset 16 lies after the CR LF at bytes 14 and 15.
    editor.SelectBytes(16, 4);
    EXPECT_EQ(editor.selectedText(), "zwei");
}

TEST(CodeEditorTest, ATextCommandReplacesTheSelectionAsOneUndoStep) {
    CScriptedDialogs dialogs;
    CCodeEditor editor(EEditorKind::Text);
    editor.SetBytes("ab\r\nc\xE4");
    QSignalSpy changed(&editor, &CCodeEditor::ContentChanged);
    editor.selectAll();
    ASSERT_TRUE(editor.TransformSelection(MakeBold, dialogs));
    EXPECT_EQ(editor.Bytes(), "a b \r\nc \xE4 ");
    EXPECT_GT(changed.count(), 0);
    // The whole transform comes back with a single undo.
    editor.undo();
    EXPECT_EQ(editor.Bytes(), "ab\r\nc\xE4");

    editor.SetBytes("x");
    editor.append(QString::fromUtf8("\u0151"));
    editor.selectAll();
    EXPECT_FALSE(editor.TransformSelection(Capitalize, dialogs));
    EXPECT_EQ(editor.text(), QString::fromUtf8("x\u0151"));
    EXPECT_EQ(dialogs.Messages().size(), 1u);
}

TEST(CodeEditorTest, Screenshots) {
    CScriptedDialogs dialogs;
    CShownEditor text(EEditorKind::Text);
    ASSERT_TRUE(text.editor.LoadFile(QUILL_EXAMPLES "/website/texts/index.txt", dialogs));
    // Blank lines of one, two and three spaces and a link put each of those styles into the
    // picture.
    text.editor.append("\r\n \r\n  \r\n   \r\nMore at http://www.example.org/bakery\r\n");
    EXPECT_FALSE(SaveScreenshot(text.editor, "text-editor").isEmpty());

    CShownEditor html(EEditorKind::Html);
    html.editor.SetBytes("<!-- page preview -->\r\n<html>\r\n<body bgcolor=\"#FFFFFF\">\r\n"
                         "<h1 class='title'>Willow Creek Bakery</h1>\r\n"
                         "<p>Bread &amp; cakes &lt;fresh&gt;&nbsp;daily</p>\r\n"
                         "<table width=80 border=\"1\"><tr><td>1</td></tr></table>\r\n"
                         "<a href=\"http://www.example.org/\">www.example.org</a>\r\n</body>\r\n</html>\r\n");
    EXPECT_FALSE(SaveScreenshot(html.editor, "html-editor").isEmpty());
}

} // namespace
