// Times the windows on generated listings of 20,000, 100,000 and 1,000,000 lines (or the
// sizes given) and prints, per size: the floor, the engine alone, the listing check alone,
// Convert through the main window (the check, then the conversion) from the click to the
// success message, the preview from showLog to painted with the program's peak memory, and
// a search of the preview for a text the log does not hold.
//
//   quenlo_bench_window [--runs N] [lines ...]      (defaults: 3 runs; 20000 100000 1000000)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. Each size is measured in fresh
// child processes (this program again, with --child), because the peak resident memory
// (VmHWM) only ever grows: every preview run gets a process of its own.

#include "Unit1.h"
#include "Unit9.h"
#include "bench_support.h"
#include "dialogs.h"
#include "quenlo_engine.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quenlo::bench;

class NullSink final : public quenlo::ProgressSink {
public:
    void setRange(std::int64_t, std::int64_t) override {}
    void show() override {}
    void setPosition(std::int64_t) override {}
    void hide() override {}
};

// Answers every message at once and notes when it was shown and closed; the moment it
// closes is the moment the main window calls showLog.
class TimingDialogs final : public quenlo::gui::Dialogs {
public:
    void messageBox(QWidget*, const QString& caption, const QString&, quenlo::gui::MessageIcon) override {
        shown = Clock::now();
        peakAtMessageKiB = peakResidentKiB();
        failed = caption != QStringLiteral("Information");
        closed = Clock::now();
    }
    void errorDialog(QWidget*, const QString&) override { failed = true; }
    std::optional<QString> openFileName(QWidget*, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    // A generated listing is clean; a warning would be a fault of the benchmark.
    bool warningBox(QWidget*, const QString&, const QString&, const QString&, const QString&,
                    const QString&) override {
        failed = true;
        return false;
    }

    Clock::time_point shown;
    Clock::time_point closed;
    long peakAtMessageKiB = 0;
    bool failed = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A main window filled in as an operator would, converting `listing`.
void fillIn(TForm1& form, const fs::path& listing) {
    const auto set = [&](const char* name, const QString& text) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!edit) {
            std::fprintf(stderr, "no control %s\n", name);
            std::exit(1);
        }
        edit->setText(text);
    };
    set("Edit1", QStringLiteral("SQ0QQQ"));
    set("Edit2", QStringLiteral("Jan Kowalski"));
    set("Edit4", QStringLiteral("ul. Prosta 1"));
    set("Edit5", QStringLiteral("Warszawa"));
    set("Edit9", QString::fromLocal8Bit(listing.c_str()));
    // A home station chooses its province; the selector starts without one.
    auto* province = form.findChild<QComboBox*>(QStringLiteral("ComboBox4"));
    province->setCurrentIndex(province->findText(QStringLiteral("R - Mazowieckie")));
}

// Clicks Convert; the seconds from the click to the success message.
double convertThroughWindow(TForm1& form, TimingDialogs& dialogs) {
    auto* convert = form.findChild<QPushButton*>(QStringLiteral("Button3"));
    const Clock::time_point start = Clock::now();
    convert->click();
    if (dialogs.failed) {
        std::fprintf(stderr, "the window's Convert failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(dialogs.shown - start).count();
}

// Child: floor, engine alone and the window's Convert, alternating, `runs` times each.
// Prints the medians in seconds and the log's size.
int convertChild(int argc, char** argv, const fs::path& listing, int runs) {
    QApplication application(argc, argv);
    TimingDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    QCoreApplication::processEvents();
    fillIn(form, listing);
    const quenlo::ContestEntry entry = form.gatherEntry();

    std::vector<double> floors, engines, checks, windows;
    std::uintmax_t logBytes = 0;
    const auto engineAlone = [&] {
        NullSink sink;
        const Clock::time_point start = Clock::now();
        const std::string log = quenlo::ConversionRun().run(entry, sink);
        engines.push_back(secondsSince(start));
        logBytes = fs::file_size(log);
    };
    // The check that Convert runs before the conversion, alone.
    const auto checkAlone = [&] {
        const Clock::time_point start = Clock::now();
        if (quenlo::checkListing(entry.sourcePath, entry.mode, [](const quenlo::Finding&) {}).findings != 0) {
            std::fprintf(stderr, "the generated listing has findings\n");
            std::exit(1);
        }
        checks.push_back(secondsSince(start));
    };
    const auto window = [&] {
        windows.push_back(convertThroughWindow(form, dialogs));
        QCoreApplication::processEvents();
    };
    const auto floor = [&] {
        floors.push_back(floorSeconds(listing, logBytes, listing.parent_path() / "floor.out"));
    };
    // The engine starts, since the floor needs the log's size; the window and the floor
    // swap places from run to run, so that neither always follows the engine.
    engineAlone();
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            window();
            floor();
        } else {
            floor();
            window();
        }
        checkAlone();
        if (run + 1 < runs)
            engineAlone();
    }
    fs::remove(listing.parent_path() / "floor.out");
    std::printf("%.6f %.6f %.6f %.6f %ju\n", median(floors), median(engines), median(checks), median(windows),
                logBytes);
    return 0;
}

// The seconds from Enter in the preview's find bar, searching the whole log for a text that
// is not in it, to "Not found" shown and painted.
double findNothing(TForm9& preview) {
    QWidget* memo = preview.findChild<QWidget*>(QStringLiteral("Memo1"));
    auto* field = preview.findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* status = preview.findChild<QLabel*>(QStringLiteral("findStatus"));
    if (!memo || !field || !status) {
        std::fprintf(stderr, "the preview has no find bar\n");
        std::exit(1);
    }
    QKeyEvent ctrlF(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"));
    QCoreApplication::sendEvent(memo, &ctrlF);
    field->setText(QStringLiteral("ZZ9ZZZ"));
    QCoreApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    const Clock::time_point start = Clock::now();
    QCoreApplication::sendEvent(field, &enter);
    status->repaint();
    const double seconds = secondsSince(start);
    if (status->text() != QStringLiteral("Not found")) {
        std::fprintf(stderr, "the find bar found what is not there\n");
        std::exit(1);
    }
    return seconds;
}

// Child: one Convert with the preview attached, as the program runs it. Prints the seconds
// from showLog to the preview painted, the peak memory before showLog and at the end (KiB),
// and the seconds of a search for a text the log does not hold.
int previewChild(int argc, char** argv, const fs::path& listing) {
    QApplication application(argc, argv);
    TimingDialogs dialogs;
    TForm1 form(dialogs);
    TForm9 preview;
    form.setPreview(&preview);
    form.show();
    QCoreApplication::processEvents();
    fillIn(form, listing);
    convertThroughWindow(form, dialogs);
    QCoreApplication::processEvents();
    preview.repaint();
    const double seconds = secondsSince(dialogs.closed);
    if (!preview.isVisible()) {
        std::fprintf(stderr, "the preview did not show\n");
        return 1;
    }
    const long peakKiB = peakResidentKiB();
    std::printf("%.6f %ld %ld %.6f\n", seconds, dialogs.peakAtMessageKiB, peakKiB, findNothing(preview));
    return 0;
}

// Runs this program again with `arguments` and returns what it printed.
std::string runChild(const std::vector<std::string>& arguments) {
    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::perror("execv");
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char buffer[512];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s %s failed\n", arguments[2].c_str(), arguments[3].c_str());
        std::exit(1);
    }
    return printed;
}

struct SizeFigures {
    long lines = 0;
    std::uintmax_t listingBytes = 0;
    std::uintmax_t logBytes = 0;
    double floor = 0, engine = 0, check = 0, window = 0, preview = 0, find = 0;
    long peakKiB = 0;
    long addedKiB = 0;
};

SizeFigures measure(const std::string& self, const fs::path& folder, long lines, int runs) {
    SizeFigures figures;
    figures.lines = lines;
    const fs::path listing = folder / ("listing-" + std::to_string(lines) + ".txt");
    // Clean, so that Convert goes from the check straight on to the conversion.
    writeCleanListing(listing, lines);
    figures.listingBytes = fs::file_size(listing);

    // A small listing converts in milliseconds, where one disturbance of a busy machine
    // weighs most: it gets more runs.
    const long convertRuns = runs * std::clamp(200000 / lines, 1L, 5L);
    const std::string converted =
        runChild({self, "--child", "convert", listing.string(), std::to_string(convertRuns)});
    if (std::sscanf(converted.c_str(), "%lf %lf %lf %lf %ju", &figures.floor, &figures.engine, &figures.check,
                    &figures.window, &figures.logBytes) != 5) {
        std::fprintf(stderr, "unexpected answer from the convert child: %s\n", converted.c_str());
        std::exit(1);
    }

    std::vector<double> previews, finds;
    for (int run = 0; run < runs; ++run) {
        const std::string shown = runChild({self, "--child", "preview", listing.string()});
        double seconds = 0, found = 0;
        long before = 0, peak = 0;
        if (std::sscanf(shown.c_str(), "%lf %ld %ld %lf", &seconds, &before, &peak, &found) != 4) {
            std::fprintf(stderr, "unexpected answer from the preview child: %s\n", shown.c_str());
            std::exit(1);
        }
        previews.push_back(seconds);
        finds.push_back(found);
        figures.peakKiB = std::max(figures.peakKiB, peak);
        figures.addedKiB = std::max(figures.addedKiB, peak - before);
    }
    figures.preview = median(previews);
    figures.find = median(finds);
    fs::remove(listing);
    fs::remove(folder / "sq0qqq.cbr");
    return figures;
}

void printTable(const std::vector<SizeFigures>& rows, int runs) {
    std::printf("Window benchmark (QT_QPA_PLATFORM=%s): floor, engine and convert alternate, medians of\n"
                "%d runs (up to %d for small listings); preview: median of %d runs, the largest peak\n",
                std::getenv("QT_QPA_PLATFORM"), runs, runs * 5, runs);
    std::printf("  floor    read the listing twice, write the log's size in large blocks, one fsync\n");
    std::printf("  engine   ConversionRun::run alone, with a sink that does nothing\n");
    std::printf("  check    checkListing alone, the check that Convert makes before it converts\n");
    std::printf("  convert  the main window's Convert (the check, then the conversion), from the click to\n"
                "           the success message\n");
    std::printf("  preview  from showLog to the preview shown and painted; peak: the whole program\n");
    std::printf(
        "  find     from Enter in the find bar, for a text not in the log, to \"Not found\" painted\n\n");
    std::printf("%9s %9s %9s | %8s %8s %6s | %8s %6s | %8s %6s | %8s %9s %6s %9s | %8s\n", "lines", "listing",
                "log", "floor", "engine", "/floor", "check", "/eng", "convert", "/eng", "preview", "peak",
                "/log", "preview+", "find");
    for (const SizeFigures& row : rows) {
        const double logMB = row.logBytes / 1e6;
        std::printf(
            "%9ld %7.1fMB %7.1fMB | %7.3fs %7.3fs %6.2f | %7.3fs %6.2f | %7.3fs %6.2f | %7.3fs %7.1fMB "
            "%6.2f %7.1fMB | %7.3fs\n",
            row.lines, row.listingBytes / 1e6, logMB, row.floor, row.engine, row.engine / row.floor,
            row.check, row.check / row.engine, row.window, row.window / row.engine, row.preview,
            row.peakKiB * 1024 / 1e6, row.peakKiB * 1024 / 1e6 / logMB, row.addedKiB * 1024 / 1e6, row.find);
    }
    std::printf("\npreview+: the peak memory the preview adds to the program's peak before showLog\n");
}

} // namespace

int main(int argc, char** argv) {
    // Before any Qt object: the children inherit it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        // The offscreen platform's notes (no raise(), no window manager) would drown the table.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        const fs::path listing = argv[3];
        try {
            if (std::strcmp(argv[2], "convert") == 0 && argc >= 5)
                return convertChild(argc, argv, listing, std::max(1, std::atoi(argv[4])));
            if (std::strcmp(argv[2], "preview") == 0)
                return previewChild(argc, argv, listing);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            return 1;
        }
        return 2;
    }

    int runs = 3;
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            sizes.push_back(std::atol(argv[i]));
    }
    if (sizes.empty())
        sizes = {20000, 100000, 1000000};

    const fs::path folder = fs::temp_directory_path() / ("quenlo-bench-window-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<SizeFigures> rows;
    for (const long lines : sizes)
        rows.push_back(measure(argv[0], folder, lines, runs));
    fs::remove_all(folder);
    printTable(rows, runs);
    return 0;
}
