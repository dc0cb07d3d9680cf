// The POSIX side of the file system: denied permissions, made real by a test child that
// has dropped root, and the descriptions of errno values. Windows' counterparts are in
// windows_files_test.cpp.

#include "posix_child.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quenlo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Root ignores file permissions, so these run in a child that has become "nobody".
class PermissionFailure : public ::testing::Test {
protected:
    std::string runUnprivileged(const ContestEntry& entry) {
        std::string result;
        if (test::runInChild(
                true, {}, [&] { return test::describe(test::runConversion(entry)); }, result) ==
            test::ChildResult::CannotDropPrivileges)
            return {};
        return result;
    }
    TempDir dir;
};

TEST_F(PermissionFailure, ReadOnlyOutputStaysAndNothingIsWritten) {
    test::writeFile(dir.file("log.txt"), "a\r\nb\r\nc\r\n");
    test::writeFile(dir.file("qq1aaa.cbr"), "the earlier log");
    fs::permissions(dir.file("qq1aaa.cbr"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied; range 0 3");
    EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "the earlier log");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

TEST_F(PermissionFailure, ReadOnlyFolderCreatesNothing) {
    test::writeFile(dir.file("log.txt"), "a\r\nb\r\n");
    test::writeFile(dir.file("qq1aaa.cbr"), "the earlier log");
    fs::permissions(dir.file("qq1aaa.cbr"), fs::perms::all);
    // Read-only for its owner too: a test run by an ordinary user is denied by that alone.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied; range 0 2");
    EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "the earlier log");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

TEST_F(PermissionFailure, UnreadableSourceIsDenied) {
    test::writeFile(dir.file("log.txt"), "a\r\n");
    fs::permissions(dir.file("log.txt"), fs::perms::owner_write);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied");
}

// What is no regular file is refused before a byte of it is read: a FIFO would wait for a
// writer and give its bytes once, /dev/zero would never end, a socket cannot be opened.
TEST(SpecialFiles, EveryReaderRefusesThemUnread) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder"));
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.file("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const std::string& path :
         {dir.file("fifo"), std::string("/dev/zero"), dir.file("folder"), socketPath}) {
        SCOPED_TRACE(path);
        const std::string detail = "Could not read " + path + ": not a regular file";
        test::expectRefusedUnread(path, [&] { SourceLineReader reader(path); });
        test::expectRefusedUnread(path, [&] { (void)outlineListing(path); });
        test::expectRefusedUnread(path, [&] { (void)CountryFile::load(path); });
        const test::RunOutcome run = test::runConversion(test::sampleEntry(path));
        EXPECT_EQ(run.failure, "File access denied");
        EXPECT_EQ(run.detail, detail);
        EXPECT_EQ(run.calls, std::vector<std::string>());
    }
    ::close(socketFd);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"fifo", "folder", "socket"}));
}

TEST(IoErrorFor, MapsSystemErrors) {
    EXPECT_STREQ(ioErrorFor(EMFILE, "x").what(), "Too many open files");
    EXPECT_STREQ(ioErrorFor(ENFILE, "x").what(), "Too many open files");
    EXPECT_STREQ(ioErrorFor(EACCES, "x").what(), "File access denied");
    EXPECT_STREQ(ioErrorFor(EROFS, "x").what(), "File access denied");
    EXPECT_STREQ(ioErrorFor(ENOSPC, "x").what(), ("I/O error " + std::to_string(ENOSPC)).c_str());
}

} // namespace
} // namespace quenlo
