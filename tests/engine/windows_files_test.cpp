// The Windows side of the file system: paths in any language, the names Windows forbids,
// the durable replace over a log that is read-only or held open by another program, and
// the descriptions of Windows' error codes. The POSIX fault tests (permissions of another
// user, file size and descriptor limits) have no counterpart here: Windows has neither
// users to drop to in a test nor such limits.

#include "test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace quenlo {
namespace {

using test::TempDir;

const std::string kEarlierLog = "START-OF-LOG: 2.0\r\nan earlier log that must survive any failure\r\n";

std::wstring wide(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

// The engine's paths are UTF-8 on Windows; std::filesystem's narrow strings are not.
std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path fromUtf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

std::string contentOf(const std::string& path) {
    std::string bytes;
    const HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(cannot read " + path + ")";
    char block[4096];
    DWORD got = 0;
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0)
        bytes.append(block, got);
    CloseHandle(file);
    return bytes;
}

// A folder with the listing log.txt and an earlier log at the output path.
struct Scene {
    explicit Scene(const std::string& folderName = "logs") {
        folder = utf8(dir.path()) + "\\" + folderName;
        std::filesystem::create_directory(fromUtf8(folder));
        source = folder + "\\log.txt";
        output = folder + "\\qq1aaa.cbr";
        test::writeFile(source, kListing);
    }

    void writeEarlierLog() const { test::writeFile(output, kEarlierLog); }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& item : std::filesystem::directory_iterator(fromUtf8(folder)))
            result.push_back(utf8(item.path().filename()));
        std::sort(result.begin(), result.end());
        return result;
    }

    static constexpr const char* kListing =
        "     1  2004-04-04 0715    14025 SQ0QQQ        599 599 R    \r\n";
    TempDir dir;
    std::string folder;
    std::string source;
    std::string output;
};

IoError failureOf(const ContestEntry& entry) {
    test::RecordingSink sink;
    try {
        ConversionRun().run(entry, sink);
    } catch (const IoError& failure) {
        return failure;
    }
    return IoError("no failure");
}

TEST(WindowsPaths, FolderNamedWithLettersOutsideTheAnsiCodePageConverts) {
    // Ł is missing from code page 1252: a path through the ANSI API would lose it.
    const Scene plain;
    const Scene polish("\xC5\x81\xC3\xB3\x64\xC5\xBA log 2004"); // "Łódź log 2004"
    ContestEntry entry = test::sampleEntry(polish.source);
    const test::RunOutcome outcome = test::runConversion(entry);
    ASSERT_TRUE(outcome.outputPath) << outcome.failure;
    EXPECT_EQ(*outcome.outputPath, polish.output);
    const test::RunOutcome expected = test::runConversion(test::sampleEntry(plain.source));
    ASSERT_TRUE(expected.outputPath) << expected.failure;
    EXPECT_EQ(contentOf(*outcome.outputPath), contentOf(*expected.outputPath));
    EXPECT_EQ(polish.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

// The log's path reaches Windows through its Unicode API: the file is there under the
// folder's name as Windows itself spells it.
TEST(WindowsPaths, LogInAFolderNamedInPolishIsThereByItsUnicodeName) {
    const Scene scene("\xC5\x81\xC3\xB3\x64\xC5\xBA log 2004"); // "Łódź log 2004"
    ContestEntry entry = test::sampleEntry(scene.source);
    entry.callSign = "SO9AZ";
    entry.fileNameCallSign = "SO9AZ"; // as the window hands it over
    const test::RunOutcome outcome = test::runConversion(entry);
    ASSERT_TRUE(outcome.outputPath) << outcome.failure;
    EXPECT_EQ(*outcome.outputPath, scene.folder + "\\so9az.cbr");
    EXPECT_NE(GetFileAttributesW(
                  (wide(utf8(scene.dir.path())) + L"\\\u0141\u00F3d\u017A log 2004\\so9az.cbr").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

TEST(WindowsPaths, ReservedAndForbiddenNamesGiveFilesWindowsCreates) {
    const Scene scene;
    for (const char* call : {"CON", "nul", "Com1", "LPT9/P", "A:B*C?\"<>|"}) {
        SCOPED_TRACE(call);
        ContestEntry entry = test::sampleEntry(scene.source);
        entry.callSign = call;
        const test::RunOutcome outcome = test::runConversion(entry);
        ASSERT_TRUE(outcome.outputPath) << outcome.failure;
        EXPECT_EQ(contentOf(*outcome.outputPath).substr(0, 17), "START-OF-LOG: 2.0");
    }
    EXPECT_EQ(scene.names(), (std::vector<std::string>{"a_b_c_____.cbr", "com1_.cbr", "con_.cbr", "log.txt",
                                                       "lpt9_p.cbr", "nul_.cbr"}));
}

TEST(WindowsReplace, ReadOnlyOutputIsDeniedBeforeAnyLineAndStays) {
    const Scene scene;
    scene.writeEarlierLog();
    ASSERT_TRUE(SetFileAttributesW(wide(scene.output).c_str(), FILE_ATTRIBUTE_READONLY));
    const test::RunOutcome outcome = test::runConversion(test::sampleEntry(scene.source));
    SetFileAttributesW(wide(scene.output).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(outcome.failure, "File access denied");
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"range 0 1"})) << "no line written";
    EXPECT_EQ(contentOf(scene.output), kEarlierLog);
    EXPECT_EQ(scene.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

// Editors and spreadsheets keep a file open and let others read and write it, but not
// delete it: the log can then not be replaced.
TEST(WindowsReplace, OutputHeldOpenByAnotherProgramFailsNamingItAndStays) {
    struct Holder {
        const char* name;
        DWORD sharing;
    };
    for (const Holder holder : {Holder{"without delete sharing", FILE_SHARE_READ | FILE_SHARE_WRITE},
                                Holder{"without any sharing", 0}}) {
        SCOPED_TRACE(holder.name);
        const Scene scene;
        scene.writeEarlierLog();
        const HANDLE held = CreateFileW(wide(scene.output).c_str(), GENERIC_READ, holder.sharing, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const IoError failure = failureOf(test::sampleEntry(scene.source));
        CloseHandle(held);
        EXPECT_STREQ(failure.what(), "File access denied");
        EXPECT_NE(failure.detail().find("Could not write " + scene.output + ": "), std::string::npos)
            << failure.detail();
        EXPECT_EQ(contentOf(scene.output), kEarlierLog);
        EXPECT_EQ(scene.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"})) << "no temporary left";
    }
}

TEST(WindowsErrors, CodesAreDescribedAsWindowsNamesThem) {
    struct Row {
        int code;
        const char* description;
    };
    for (const Row row :
         {Row{ERROR_FILE_NOT_FOUND, "File not found"}, Row{ERROR_PATH_NOT_FOUND, "Invalid filename"},
          Row{ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
          Row{ERROR_ACCESS_DENIED, "File access denied"}, Row{ERROR_SHARING_VIOLATION, "File access denied"},
          Row{ERROR_DISK_FULL, "I/O error 112"}, Row{ERROR_HANDLE_EOF, "I/O error 38"}}) {
        SCOPED_TRACE(row.code);
        const IoError failure = ioErrorFor(row.code, "C:\\logs\\qq1aaa.cbr", FileAction::Write);
        EXPECT_STREQ(failure.what(), row.description);
        EXPECT_EQ(failure.detail().rfind("Could not write C:\\logs\\qq1aaa.cbr: ", 0), 0u)
            << failure.detail();
    }
}

// The special files that Windows has are refused before a byte of them is read: a folder,
// the NUL device, which never holds anything, and a named pipe, which gives its bytes once.
TEST(WindowsSpecialFiles, EveryReaderRefusesThemUnread) {
    const Scene scene;
    const std::string pipeName = "\\\\.\\pipe\\quenlo-test-" + std::to_string(GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeW(wide(pipeName).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1,
                                         4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& path : {scene.folder, std::string("NUL"), pipeName}) {
        SCOPED_TRACE(path);
        const std::string detail = "Could not read " + path + ": not a regular file";
        test::expectRefusedUnread(path, [&] { SourceLineReader reader(path); });
        test::expectRefusedUnread(path, [&] { (void)CountryFile::load(path); });
        const IoError run = failureOf(test::sampleEntry(path));
        EXPECT_STREQ(run.what(), "File access denied");
        EXPECT_EQ(run.detail(), detail);
    }
    CloseHandle(pipe);
    EXPECT_EQ(scene.names(), (std::vector<std::string>{"log.txt"}));
}

TEST(WindowsErrors, MissingFolderAndMissingFileAreToldApart) {
    const Scene scene;
    EXPECT_STREQ(failureOf(test::sampleEntry(scene.folder + "\\gone.txt")).what(), "File not found");
    EXPECT_STREQ(failureOf(test::sampleEntry(scene.folder + "\\gone\\log.txt")).what(), "Invalid filename");
}

} // namespace
} // namespace quenlo
