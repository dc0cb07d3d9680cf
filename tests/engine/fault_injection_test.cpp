// Whole runs with a fault injected where it hurts most: between the two passes, while the
// output is being written, when no file can be opened, or with a source that is no file.
// Each checks the description, the progress calls made, and that nothing was lost: the
// source as it was, an earlier log as it was, no temporary left, no partial log.

#include "posix_child.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quenlo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

const std::string kEarlierLog = "START-OF-LOG: 2.0\r\nan earlier log that must survive any failure\r\n";

// A listing of `lines` CW QSO lines, CR LF ended.
std::string listingOf(int lines) {
    std::string listing;
    for (int i = 1; i <= lines; ++i) {
        const std::string serial = std::to_string(i);
        listing += std::string(6 - serial.size(), ' ') + serial +
                   "  2004-04-04 0715    14025 SQ0QQQ        599 599 R    \r\n";
    }
    return listing;
}

// A folder with the listing log.txt and, when asked, an earlier log at the output path.
struct Scene {
    Scene(int lines, bool earlierLog) : listing(listingOf(lines)) {
        test::writeFile(source, listing);
        if (earlierLog)
            test::writeFile(output, kEarlierLog);
    }

    ContestEntry entry() const { return test::sampleEntry(source); }

    // Hands the folder and its files to "nobody", so that a test child that has dropped
    // root can change their permissions, as the owner of a log could.
    void giveToUnprivilegedUser() const {
        if (geteuid() != 0)
            return;
        for (const std::string& path : {dir.path().string(), source, output}) {
            if (fs::exists(path) &&
                chown(path.c_str(), test::kUnprivilegedUser, test::kUnprivilegedUser) != 0)
                throw std::runtime_error("cannot hand " + path + " to nobody");
        }
    }

    // Checks what is on disk after a failed run.
    void expectNothingLost(bool earlierLog, bool sourceRemoved = false) const {
        // Give back what a fault took, so that a test that does not run as root can look.
        fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
        std::vector<std::string> names;
        if (!sourceRemoved) {
            fs::permissions(source, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(test::readFile(source), listing) << "the source is unchanged";
            names.push_back("log.txt");
        }
        if (earlierLog) {
            EXPECT_EQ(test::readFile(output), kEarlierLog) << "the earlier log is unchanged";
            names.push_back("qq1aaa.cbr");
        }
        EXPECT_EQ(dir.names(), names) << "no temporary and no partial log left behind";
    }

    TempDir dir;
    std::string listing;
    std::string source = dir.file("log.txt");
    std::string output = dir.file("qq1aaa.cbr");
};

// -- A fault between the counting pass and the QSO pass (inside setRange) --------------

struct BetweenPassesCase {
    const char* tag;
    bool permissionFault; // needs a child that has dropped root
    void (*inject)(const Scene&);
    const char* failure;
    bool sourceRemoved;
};

class FaultBetweenPasses : public ::testing::TestWithParam<BetweenPassesCase> {};

TEST_P(FaultBetweenPasses, FailsBeforeTheQsoPassAndLosesNothing) {
    const BetweenPassesCase& c = GetParam();
    for (const bool earlierLog : {true, false}) {
        SCOPED_TRACE(earlierLog ? "with an earlier log" : "without an earlier log");
        const Scene scene(3, earlierLog);
        scene.giveToUnprivilegedUser();
        const ContestEntry entry = scene.entry();
        std::string result;
        const auto ran = test::runInChild(
            c.permissionFault, {},
            [&] {
                return test::describe(test::runConversion(
                    entry, [&](test::RecordingSink& sink) { sink.onSetRange = [&] { c.inject(scene); }; }));
            },
            result);
        if (ran == test::ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
        EXPECT_EQ(result, std::string("failed: ") + c.failure + "; range 0 3");
        scene.expectNothingLost(earlierLog, c.sourceRemoved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultBetweenPasses,
    ::testing::Values(BetweenPassesCase{.tag = "SourceRemoved",
                                        .permissionFault = false,
                                        .inject = [](const Scene& s) { fs::remove(s.source); },
                                        .failure = "File not found",
                                        .sourceRemoved = true},
                      BetweenPassesCase{
                          .tag = "SourceMadeUnreadable",
                          .permissionFault = true,
                          .inject = [](const Scene& s) { fs::permissions(s.source, fs::perms::none); },
                          .failure = "File access denied",
                          .sourceRemoved = false},
                      BetweenPassesCase{.tag = "OutputFolderMadeReadOnly",
                                        .permissionFault = true,
                                        .inject =
                                            [](const Scene& s) {
                                                fs::permissions(s.dir.path(),
                                                                fs::perms::owner_write |
                                                                    fs::perms::group_write |
                                                                    fs::perms::others_write,
                                                                fs::perm_options::remove);
                                            },
                                        .failure = "File access denied",
                                        .sourceRemoved = false}),
    [](const ::testing::TestParamInfo<BetweenPassesCase>& info) { return std::string(info.param.tag); });

void PrintTo(const BetweenPassesCase& c, std::ostream* out) {
    *out << c.tag;
}

// -- A full disk while writing -------------------------------------------------------

// The progress calls as one line each: "range 0 N", "show", "pos 1".."pos k", "hide".
// True when they are a prefix of a successful run's calls that stops inside the QSO pass.
bool stopsInsideTheQsoPass(const std::vector<std::string>& calls, int lines) {
    const std::vector<std::string> complete = test::successfulCalls(lines);
    return calls.size() > 2 && calls.size() < complete.size() - 1 &&
           std::equal(calls.begin(), calls.end(), complete.begin());
}

std::vector<std::string> callsOf(const std::string& described) {
    std::vector<std::string> calls;
    std::size_t pos = described.find("; ");
    while (pos != std::string::npos) {
        const std::size_t next = described.find("; ", pos + 2);
        calls.push_back(described.substr(pos + 2, next == std::string::npos ? next : next - pos - 2));
        pos = next;
    }
    return calls;
}

// A file-size limit stands in for a full disk: with SIGXFSZ ignored, the write that goes
// past it fails with EFBIG (27), as a write to a full disk fails with ENOSPC.
TEST(FullDisk, WriteFailureLeavesNoPartialLog) {
    struct {
        const char* tag;
        int lines;
        rlim_t limit;
        bool failsInsideTheQsoPass; // else only when the output is closed
    } const cases[] = {
        // Well past the output buffer, so a write fails while QSO lines are still coming.
        {"while writing QSO lines", 20000, 300 * 1024, true},
        // The whole log fits in the buffer, so the failure comes only with the last flush,
        // after the progress was hidden: the run must still fail and keep nothing.
        {"when the output is closed", 3, 200, false},
    };
    for (const auto& c : cases) {
        for (const bool earlierLog : {true, false}) {
            SCOPED_TRACE(std::string(c.tag) +
                         (earlierLog ? ", with an earlier log" : ", without an earlier log"));
            const Scene scene(c.lines, earlierLog);
            const ContestEntry entry = scene.entry();
            std::string result;
            test::runInChild(
                false,
                [&] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{c.limit, c.limit};
                    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        throw std::runtime_error("setrlimit failed");
                },
                [&] { return test::describe(test::runConversion(entry)); }, result);
            EXPECT_TRUE(result.starts_with("failed: I/O error 27;")) << result;
            const std::vector<std::string> calls = callsOf(result);
            if (c.failsInsideTheQsoPass)
                EXPECT_TRUE(stopsInsideTheQsoPass(calls, c.lines)) << result.substr(0, 200);
            else
                EXPECT_EQ(calls, test::successfulCalls(c.lines));
            scene.expectNothingLost(earlierLog);
        }
    }
}

// -- What the operator is told -----------------------------------------------------------

// Each failure names the file the operator knows, the log or the listing (never the
// temporary the log is written to), and the cause in the system's words.
TEST(FailureDetail, NamesTheLogOrListingAndTheCause) {
    struct {
        const char* tag;
        bool unprivileged;
        rlim_t fileSizeLimit; // 0: none
        void (*prepare)(const TempDir&);
        bool sourceMissing;
        const char* failure;
        const char* detail; // after the folder's path and "/"
    } const cases[] = {
        {"disk full while writing", false, 1000, [](const TempDir&) {}, false, "I/O error 27",
         "Could not write {}/qq1aaa.cbr: File too large"},
        {"output name is a folder", false, 0,
         [](const TempDir& d) { fs::create_directory(d.file("qq1aaa.cbr")); }, false, "I/O error 21",
         "Could not write {}/qq1aaa.cbr: Is a directory"},
        {"read-only folder", true, 0,
         [](const TempDir& d) {
             fs::permissions(d.path(),
                             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         false, "File access denied", "Could not write {}/qq1aaa.cbr: Permission denied"},
        {"listing missing", false, 0, [](const TempDir&) {}, true, "File not found",
         "Could not read {}/log.txt: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const TempDir dir;
        if (!c.sourceMissing) {
            std::string listing;
            for (int i = 0; i < 100; ++i)
                listing += "   157  2004-04-04 0712     7085 QQ1AAA         59  59 057\r\n";
            test::writeFile(dir.file("log.txt"), listing);
        }
        c.prepare(dir);
        std::string result;
        const test::ChildResult ran = test::runInChild(
            c.unprivileged,
            [&] {
                if (c.fileSizeLimit == 0)
                    return;
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    throw std::runtime_error("setrlimit failed");
            },
            [&] {
                const test::RunOutcome outcome = test::runConversion(test::sampleEntry(dir.file("log.txt")));
                return outcome.failure + "\n" + outcome.detail;
            },
            result);
        if (ran == test::ChildResult::CannotDropPrivileges) {
            std::fprintf(stderr, "%s: skipped, cannot drop root\n", c.tag);
            continue;
        }
        std::string detail = c.detail;
        detail.replace(detail.find("{}"), 2, dir.path().string());
        EXPECT_EQ(result, std::string(c.failure) + "\n" + detail);
    }
}

// -- Too many open files ---------------------------------------------------------------

// An open-file limit that leaves exactly `free` descriptors to open: the number of the
// first descriptor past them (descriptors are handed out lowest first, and some above the
// lowest free one may be taken, such as a pipe).
rlim_t limitLeavingFree(int free) {
    std::vector<int> taken;
    for (int i = 0; i <= free; ++i) {
        taken.push_back(open("/dev/null", O_RDONLY));
        if (taken.back() < 0)
            throw std::runtime_error("cannot open /dev/null");
    }
    for (const int fd : taken)
        close(fd);
    return static_cast<rlim_t>(taken.back());
}

// With UndefinedBehaviorSanitizer, the first check of the type behind a virtual call opens
// a pipe; a run beforehand makes those checks while descriptors are still free, or the
// sanitizer would report the object as broken.
void meetTheRunsTypesOnce() {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "a\r\n");
    test::runConversion(test::sampleEntry(dir.file("log.txt")));
    test::runConversion(test::sampleEntry(dir.file("missing.txt")));
}

void limitOpenFiles(int free) {
    meetTheRunsTypesOnce();
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        throw std::runtime_error("getrlimit failed");
    limit.rlim_cur = limitLeavingFree(free);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        throw std::runtime_error("setrlimit failed");
}

TEST(TooManyOpenFiles, FailsAsSuchAndLosesNothing) {
    struct {
        const char* tag;
        int free;
        const char* expected;
    } const cases[] = {
        {"none to spare: the counting pass cannot open the source", 0, "failed: Too many open files"},
        // The listing is open again for the QSO pass when the output is opened.
        {"one to spare: the second file cannot be opened", 1, "failed: Too many open files; range 0 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const Scene scene(3, true);
        const ContestEntry entry = scene.entry();
        std::string result;
        test::runInChild(
            false, [&] { limitOpenFiles(c.free); },
            [&] { return test::describe(test::runConversion(entry)); }, result);
        EXPECT_EQ(result, c.expected);
        scene.expectNothingLost(true);
    }
}

TEST(TooManyOpenFiles, TwoAtATimeAreEnough) {
    const Scene scene(3, true);
    const ContestEntry entry = scene.entry();
    std::string result;
    test::runInChild(
        false, [] { limitOpenFiles(2); }, [&] { return test::describe(test::runConversion(entry)); }, result);
    EXPECT_TRUE(result.starts_with("ok " + scene.output)) << result;
}

// -- A source that is a folder ---------------------------------------------------------

TEST(SourceIsAFolder, FailsInTheCountingPassAndCreatesNothing) {
    TempDir dir;
    fs::create_directory(dir.file("logs"));
    test::writeFile(dir.file("logs/inside.txt"), "left alone");
    test::writeFile(dir.file("qq1aaa.cbr"), kEarlierLog);
    // With or without a trailing separator, the output lands beside the folder.
    for (const std::string& source : {dir.file("logs"), dir.file("logs") + "/"}) {
        SCOPED_TRACE(source);
        const test::RunOutcome outcome = test::runConversion(test::sampleEntry(source));
        EXPECT_EQ(outcome.failure, "File access denied") << "refused before it is opened";
        EXPECT_EQ(outcome.detail, "Could not read " + source + ": not a regular file");
        EXPECT_TRUE(outcome.calls.empty());
        EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), kEarlierLog);
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"logs", "qq1aaa.cbr"}));
        EXPECT_EQ(test::readFile(dir.file("logs/inside.txt")), "left alone");
    }
}

} // namespace
} // namespace quenlo
