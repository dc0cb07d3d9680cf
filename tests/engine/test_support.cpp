/*
 * Gives the engine tests scratch folders, byte-exact file access and conversions whose result is
 * plain data to compare. runConversion passes a RecordingSink through ConversionRun and folds the
 * returned path or the caught IoError, together with the recorded calls, into a RunOutcome. A test
 * can then compare those calls with successfulCalls, or flatten the outcome with describe.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace quenlo::test {

TempDir::TempDir() {
    std::random_device seed;
    for (;;) {
        m_path = fs::temp_directory_path() / ("quenlo-test-" + std::to_string(seed()));
        // create_directory returns false when the folder already exists, so a taken name draws
        // another number. Other errors throw, which ends the loop.
        if (fs::create_directory(m_path))
            break;
    }
    // World-writable so that a test child running as "nobody" can work here too.
    fs::permissions(m_path, fs::perms::all);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Give back write rights a test may have taken, or removal fails.
    fs::permissions(m_path, fs::perms::all, ec);
    // nofollow keeps a link's target, which may lie outside this folder, from being changed.
    for (const auto& item : fs::directory_iterator(m_path, ec))
        fs::permissions(item.path(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow,
                        ec);
    fs::remove_all(m_path, ec);
}

namespace {

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::string TempDir::file(const std::string& name) const {
    return utf8Of(m_path) + static_cast<char>(fs::path::preferred_separator) + name;
}

std::vector<std::string> TempDir::names() const {
    std::vector<std::string> result;
    for (const auto& item : fs::directory_iterator(m_path))
        result.push_back(utf8Of(item.path().filename()));
    // directory_iterator promises no order, so sorting is what lets a test compare with a fixed
    // list.
    std::sort(result.begin(), result.end());
    return result;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file inserts nothing and sets failbit on bytes. That does not throw by default, so
    // the result is an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void RecordingSink::setRange(std::int64_t minimum, std::int64_t maximum) {
    // Recorded before the hook runs, so the entry is there even if the hook throws.
    calls.push_back("range " + std::to_string(minimum) + " " + std::to_string(maximum));
    if (onSetRange)
        onSetRange();
}

// For 2 lines: "range 0 2", "show", "pos 1", "pos 2", "hide". For 0 lines the "pos" entries drop
// out.
std::vector<std::string> successfulCalls(int lines) {
    std::vector<std::string> calls = {"range 0 " + std::to_string(lines), "show"};
    for (int i = 1; i <= lines; ++i)
        calls.push_back("pos " + std::to_string(i));
    calls.push_back("hide");
    return calls;
}

ContestEntry sampleEntry(const std::string& sourcePath) {
    ContestEntry entry;
    entry.callSign = "QQ1AAA";
    entry.fullName = "Jan Kowalski";
    entry.street = "ul. Prosta 1";
    entry.sourcePath = sourcePath;
    return entry;
}

RunOutcome runConversion(const ContestEntry& entry, const std::function<void(RecordingSink&)>& prepare,
                         const std::optional<platform::FileStamp>& checked) {
    RecordingSink sink;
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (prepare)
        prepare(sink);
    RunOutcome outcome;
    try {
        outcome.outputPath = ConversionRun().run(entry, sink, checked);
    } catch (const IoError& e) {
        outcome.failure = e.what();
        outcome.detail = e.detail();
    }
    // Copied after the try block, so a failed run still shows the calls it made before the error.
    outcome.calls = sink.calls;
    return outcome;
}

std::string describe(const RunOutcome& outcome) {
    std::string text = outcome.outputPath ? "ok " + *outcome.outputPath : "failed: " + outcome.failure;
    for (const std::string& call : outcome.calls)
        text += "; " + call;
    return text;
}

void expectRefusedUnread(const std::string& path, const std::function<void()>& read) {
    try {
        read();
        // Records the failure without throwing, so the handler below is not entered.
        ADD_FAILURE() << "read";
    } catch (const IoError& failure) {
        EXPECT_STREQ(failure.what(), "File access denied");
        EXPECT_EQ(failure.detail(), "Could not read " + path + ": not a regular file");
    }
}

} // namespace quenlo::test
