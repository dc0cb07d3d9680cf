// The progress bar under a long run: most positions are skipped, the bar follows a slow
// run, and it always ends on the run's last position.

#include "progress_bar_sink.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

class TestProgressBarSink : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fastRun_skipsPositionsAndEndsOnTheLast_data();
    void fastRun_skipsPositionsAndEndsOnTheLast();
    void slowRun_barFollowsEveryPosition();

private:
    std::unique_ptr<QProgressBar> m_bar;
};

void TestProgressBarSink::init() {
    m_bar = std::make_unique<QProgressBar>();
    m_bar->resize(575, 11);
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void TestProgressBarSink::cleanup() {
    m_bar.reset();
}

void TestProgressBarSink::fastRun_skipsPositionsAndEndsOnTheLast_data() {
    QTest::addColumn<qint64>("lastPosition");
    QTest::addColumn<QString>("end");

    QTest::newRow("to the maximum, then hidden") << qint64(1000000) << "hide";
    QTest::newRow("to the maximum, bar left shown") << qint64(1000000) << "none";
    QTest::newRow("stops short, then hidden") << qint64(999999) << "hide";
    QTest::newRow("stops short on a failure") << qint64(654321) << "none";
}

void TestProgressBarSink::fastRun_skipsPositionsAndEndsOnTheLast() {
    QFETCH(qint64, lastPosition);
    QFETCH(QString, end);
    QSignalSpy changes(m_bar.get(), &QProgressBar::valueChanged);
    {
        quenlo::gui::ProgressBarSink sink(*m_bar);
        sink.setRange(0, 1000000);
        sink.show();
        for (qint64 position = 1; position <= lastPosition; ++position)
            sink.setPosition(position);
        if (end == "hide") {
            sink.hide();
            QVERIFY(m_bar->isHidden());
        }
        // A run that fails calls nothing more: the sink goes away with the position held.
    }
    QCOMPARE(m_bar->value(), int(lastPosition));
    // One change per pixel at the very most, not one per line.
    QVERIFY2(changes.size() <= 600, qPrintable(QString::number(changes.size())));
}

void TestProgressBarSink::slowRun_barFollowsEveryPosition() {
    quenlo::gui::ProgressBarSink sink(*m_bar);
    sink.setRange(0, 10);
    sink.show();
    for (int position = 1; position < 10; ++position) {
        std::this_thread::sleep_for(quenlo::gui::ProgressBarSink::kPaintInterval +
                                    std::chrono::milliseconds(5));
        sink.setPosition(position);
        QCOMPARE(m_bar->value(), position);
    }
}

QTEST_MAIN(TestProgressBarSink)
#include "tst_progress_bar_sink.moc"
