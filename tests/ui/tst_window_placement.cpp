// Where the windows open on screens smaller than their own places allow for: a laptop's
// 1600 by 1000 pixels at a scale factor of 2, which leaves 800 by 500 for the windows, and
// beside it a screen smaller than either window. Each window opens wholly on the screen it
// opens on; the main window keeps its fixed size, the preview stays resizable.

#include "Unit1.h"
#include "Unit9.h"
#include "fake_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The screens, in the window system's pixels: the laptop's, and to its right a small one.
constexpr char kScreens[] = R"({
    "screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1600, "height": 1000},
        {"name": "small", "x": 1600, "y": 0, "width": 900, "height": 600}
    ]
})";

// The screen named `name`; the run stops without it, as every check would be meaningless.
QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("No screen %s", qPrintable(name));
}

// Shows `window` and waits until the window system has placed it.
void showPlaced(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window did not show");
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screens_areTheLaptopsAtScaleTwo();
    void mainWindow_opensWhollyOnTheLaptopAtItsFixedSize();
    void preview_opensWhollyOnTheLaptopAndStaysResizable();
    void preview_largerThanTheScreenItOpensOnShrinksToIt();
    void mainWindow_largerThanTheScreenItOpensOnShowsItsTopLeft();

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
};

void TestWindowPlacement::init() {
    m_dialogs = std::make_unique<FakeDialogs>();
}

void TestWindowPlacement::cleanup() {
    m_dialogs.reset();
}

void TestWindowPlacement::screens_areTheLaptopsAtScaleTwo() {
    QCOMPARE(screenNamed("laptop")->geometry(), QRect(0, 0, 800, 500));
    // Qt keeps where each screen starts, and scales its size.
    QCOMPARE(screenNamed("small")->geometry(), QRect(1600, 0, 450, 300));
}

void TestWindowPlacement::mainWindow_opensWhollyOnTheLaptopAtItsFixedSize() {
    TForm1 form(*m_dialogs);
    showPlaced(form);
    QCOMPARE(form.screen(), screenNamed("laptop"));
    const QRect room = form.screen()->availableGeometry();
    QVERIFY2(room.contains(form.frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                                 .arg(form.frameGeometry().x())
                                                                 .arg(form.frameGeometry().y())
                                                                 .arg(form.frameGeometry().width())
                                                                 .arg(form.frameGeometry().height())));
    QCOMPARE(form.size(), QSize(575, 418));
    // Its lowest row, the progress bar, is on the screen with it.
    const QWidget* bar = form.findChild<QWidget*>("ProgressBar1");
    QVERIFY(room.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
}

void TestWindowPlacement::preview_opensWhollyOnTheLaptopAndStaysResizable() {
    TForm9 preview;
    const QSize designed = preview.size();
    showPlaced(preview);
    QCOMPARE(preview.screen(), screenNamed("laptop"));
    QVERIFY(preview.screen()->availableGeometry().contains(preview.frameGeometry()));
    // There was room for it as designed.
    QCOMPARE(preview.size(), designed);
    QVERIFY(preview.minimumSize() != preview.maximumSize());
}

void TestWindowPlacement::preview_largerThanTheScreenItOpensOnShrinksToIt() {
    TForm9 preview;
    preview.move(screenNamed("small")->geometry().topLeft() + QPoint(100, 100));
    showPlaced(preview);
    QCOMPARE(preview.screen(), screenNamed("small"));
    QVERIFY(preview.screen()->availableGeometry().contains(preview.frameGeometry()));
}

void TestWindowPlacement::mainWindow_largerThanTheScreenItOpensOnShowsItsTopLeft() {
    TForm1 form(*m_dialogs);
    const QRect room = screenNamed("small")->availableGeometry();
    form.move(room.topLeft() + QPoint(100, 100));
    showPlaced(form);
    QCOMPARE(form.size(), QSize(575, 418));
    QCOMPARE(form.frameGeometry().topLeft(), room.topLeft());
}

int main(int argc, char* argv[]) {
    // Both before the application starts: the platform reads its screens, and the scale
    // factor is taken, once.
    QTemporaryDir dir;
    QFile screens(dir.filePath("screens.json"));
    if (!dir.isValid() || !screens.open(QIODevice::WriteOnly) || screens.write(kScreens) < 0)
        qFatal("Cannot write the screens' configuration");
    screens.close();
    // Named from its own folder: the platform's options are split at ":", which a Windows
    // drive letter holds.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    QDir::setCurrent(before);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
