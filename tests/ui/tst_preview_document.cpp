// The preview's text without a widget: reading a file block by block with line ends that
// straddle two reads, the lines' offsets, decoding Windows-1250, and searching.

#include "platform/io_error.h"
#include "preview_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quenlo::gui::PreviewDocument;

// Most tests go through load, so their bytes take the same path from disk as a real file. Expected
// offsets and lengths count characters of the decoded text, in which a CR LF is a single "\n", not
// bytes of the file.
class TestPreviewDocument : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fromFile_lineEndAcrossTwoReads_data();
    void fromFile_lineEndAcrossTwoReads();
    void fromFile_missingFile_throwsCannotOpen();
    void lines_breakBelongsToItsLine_data();
    void lines_breakBelongsToItsLine();
    void fromText_keepsBreaksAndDecodesAsWindows1250();
    void find_ignoresCaseWrapsAndGoesBack_data();
    void find_ignoresCaseWrapsAndGoesBack();

private:
    PreviewDocument load(const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPreviewDocument::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPreviewDocument::cleanup() {
    m_dir.reset();
}

PreviewDocument TestPreviewDocument::load(const QByteArray& bytes) {
    QFile file(m_dir->filePath("log.cbr"));
    // qFatal ends the run, since QVERIFY returns without a value and cannot be used in a function
    // that has to return a document.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write the fixture %s", qPrintable(file.fileName()));
    // Without closing, the end of the text could still sit in QFile's buffer when fromFile reads
    // the file.
    file.close();
    return PreviewDocument::fromFile(QFile::encodeName(file.fileName()).toStdString());
}

void TestPreviewDocument::fromFile_lineEndAcrossTwoReads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qsizetype>("lines");

    // A first line that fills the first read up to its last byte.
    const QByteArray head(PreviewDocument::kReadBlock - 1, 'a');
    const QString a(PreviewDocument::kReadBlock - 1, 'a');
    // The CR and LF lie in different reads but make one break. The break after "b" ends its line
    // without opening a third, so two lines are expected.
    QTest::newRow("CR LF split") << head + "\r\nb\r\n" << a + "\nb" << qsizetype(2);
    QTest::newRow("CR alone at the end of a read") << head + "\rb" << a + "\nb" << qsizetype(2);
    // The first CR is a break by itself; the second pairs with the LF. That makes two breaks and
    // three lines, the middle one empty.
    QTest::newRow("CR, then CR LF in the next read") << head + "\r\r\nb" << a + "\n\nb" << qsizetype(3);
    // A CR held back to see whether an LF follows must still end its line when the file stops
    // there.
    QTest::newRow("CR ends the file at the end of a read") << head + "\r" << a << qsizetype(1);
    // Here the first read is full of letters, so the LF that opens the second has no CR before it
    // and must count as a break of its own.
    QTest::newRow("LF opens the next read") << head + "a\n\r\nb" << a + "a\n\nb" << qsizetype(3);
}

void TestPreviewDocument::fromFile_lineEndAcrossTwoReads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(qsizetype, lines);
    const PreviewDocument document = load(bytes);
    QCOMPARE(document.lineCount(), lines);
    QCOMPARE(document.toPlainText(), shown);
}

void TestPreviewDocument::fromFile_missingFile_throwsCannotOpen() {
    const std::string path = QFile::encodeName(m_dir->filePath("missing.cbr")).toStdString();
    try {
        (void)PreviewDocument::fromFile(path);
        // Reached only if nothing was thrown; an exception of another type passes the handler and
        // fails the test too.
        QFAIL("A missing file was read");
    } catch (const quenlo::IoError& error) {
        QCOMPARE(QString::fromStdString(error.what()),
                 "Cannot open file " + QDir::toNativeSeparators(m_dir->filePath("missing.cbr")));
    }
}

void TestPreviewDocument::lines_breakBelongsToItsLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("end");

    // "ab\n\ncd": lines start at 0, 3 and 4.
    const QByteArray three = "ab\r\n\r\ncd\r\n";
    QTest::newRow("first character") << three << qsizetype(0) << qsizetype(0) << qsizetype(0) << qsizetype(2);
    QTest::newRow("line break of the first line")
        << three << qsizetype(2) << qsizetype(0) << qsizetype(0) << qsizetype(2);
    QTest::newRow("empty line") << three << qsizetype(3) << qsizetype(1) << qsizetype(3) << qsizetype(3);
    // Offset 6 is the length of the text, one past "d". It is a valid cursor position and belongs
    // to the last line.
    QTest::newRow("end of the text") << three << qsizetype(6) << qsizetype(2) << qsizetype(4) << qsizetype(6);
    // Even an empty document has one line, from 0 to 0.
    QTest::newRow("empty file") << QByteArray() << qsizetype(0) << qsizetype(0) << qsizetype(0)
                                << qsizetype(0);
}

void TestPreviewDocument::lines_breakBelongsToItsLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, offset);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, end);
    const PreviewDocument document = load(bytes);
    QCOMPARE(document.lineOf(offset), line);
    QCOMPARE(document.lineStart(line), start);
    QCOMPARE(document.lineEnd(line), end);
}

void TestPreviewDocument::fromText_keepsBreaksAndDecodesAsWindows1250() {
    const PreviewDocument document = PreviewDocument::fromText("NAME: Łukasz\r\nCITY: Łódź\rжEND\n");
    // Each line break, of any kind, is one "\n"; the last one opens an empty line here.
    QCOMPARE(document.toPlainText(), QString("NAME: Łukasz\nCITY: Łódź\n?END\n"));
    // Unlike a file's, the final break of a text is kept and opens a fourth, empty line.
    QCOMPARE(document.lineCount(), qsizetype(4));
    // 12 + 10 + 4 characters in the three lines and 3 breaks make 29; the Polish letters count as
    // one each.
    QCOMPARE(document.size(), qsizetype(29));
    // "CITY" starts at 13, so "Łódź" starts at 19. An end past the text is cut to 29, as a
    // negative start in the next check becomes 0.
    QCOMPARE(document.text(19, 99), QString("Łódź\n?END\n"));
    QCOMPARE(document.text(-5, 4), QString("NAME"));
    QVERIFY(PreviewDocument().isEmpty());
    QCOMPARE(PreviewDocument().lineCount(), qsizetype(1));
}

void TestPreviewDocument::find_ignoresCaseWrapsAndGoesBack_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qsizetype>("found");

    // The text: "CITY: Łódź\nQSO sp5abc\nQSO SP5ABC/P" with its offsets
    //            0     6    11  15     22  26
    QTest::newRow("other case, from the cursor") << "qso" << qsizetype(0) << false << qsizetype(11);
    // Searching from 12, one past the start of the match at 11, moves on to the next.
    QTest::newRow("next after a match") << "QSO" << qsizetype(12) << false << qsizetype(22);
    QTest::newRow("wraps at the end") << "qso" << qsizetype(23) << false << qsizetype(11);
    // The match covers 26 to 33 and the search starts inside it, at 30. After wrapping, the search
    // must run past 30 again, or this match would never be found.
    QTest::newRow("wrapping finds one across the cursor")
        << "sp5abc/p" << qsizetype(30) << false << qsizetype(26);
    QTest::newRow("polish letters in other case") << "ŁÓDŹ" << qsizetype(0) << false << qsizetype(6);
    // A match starting at the cursor itself does not count when going back, so from 22 the one at
    // 11 is found; from 11 nothing is left before it and the next row wraps to 22.
    QTest::newRow("backward, before the cursor") << "qso" << qsizetype(22) << true << qsizetype(11);
    QTest::newRow("backward wraps to the last") << "qso" << qsizetype(11) << true << qsizetype(22);
    QTest::newRow("not in the text") << "SP6" << qsizetype(0) << false << qsizetype(-1);
    QTest::newRow("not in the text, backward") << "SP6" << qsizetype(30) << true << qsizetype(-1);
    QTest::newRow("a letter Windows-1250 lacks") << "ж" << qsizetype(0) << false << qsizetype(-1);
    // "abc" starts at 18 within "sp5abc", and the "\n" at 21 matches the file's CR LF.
    QTest::newRow("across a line break") << "abc\nqso" << qsizetype(0) << false << qsizetype(18);
}

void TestPreviewDocument::find_ignoresCaseWrapsAndGoesBack() {
    QFETCH(QString, needle);
    QFETCH(qsizetype, from);
    QFETCH(bool, backward);
    QFETCH(qsizetype, found);
    // The bytes are "Łódź" in Windows-1250. The "d" is written as \x64 because a plain d after
    // \xF3 would be read as one more hex digit of that escape.
    const PreviewDocument document = load("CITY: \xA3\xF3\x64\x9F\r\nQSO sp5abc\r\nQSO SP5ABC/P\r\n");
    QCOMPARE(document.find(needle, from, backward), found);
}

// No widget and no display: the document needs Qt Core alone.
QTEST_GUILESS_MAIN(TestPreviewDocument)
#include "tst_preview_document.moc"
