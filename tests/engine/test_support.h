#pragma once

// Fixtures shared by the engine tests: a fresh folder per test and a sink that records its
// calls. The child process that drops root or lowers its limits is in posix_child.h.

#include "quenlo_engine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quenlo::test {

namespace fs = std::filesystem;

// A new, world-writable folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const fs::path& path() const { return m_path; }
    // The path of `name` in the folder, as the engine takes paths: on Windows UTF-8, which
    // std::filesystem's narrow strings are not there.
    [[nodiscard]] std::string file(const std::string& name) const;
    // Names in the folder, sorted; shows a temporary file left behind.
    [[nodiscard]] std::vector<std::string> names() const;

private:
    fs::path m_path;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// Records every sink call as a short text ("range 0 3", "show", "pos 1", "hide"); can run
// an action inside setRange, the moment between the two passes, and inside setPosition.
class RecordingSink : public ProgressSink {
public:
    void setRange(std::int64_t minimum, std::int64_t maximum) override;
    void show() override { calls.push_back("show"); }
    void setPosition(std::int64_t position) override {
        calls.push_back("pos " + std::to_string(position));
        if (onPosition)
            onPosition(position);
    }
    void hide() override { calls.push_back("hide"); }

    std::vector<std::string> calls;
    std::function<void()> onSetRange;
    std::function<void(std::int64_t)> onPosition; // after each QSO line, the moment inside the QSO pass
};

// The calls of a successful run over `lines` source lines.
std::vector<std::string> successfulCalls(int lines);

// An entry that passes validation, converting `sourcePath`.
ContestEntry sampleEntry(const std::string& sourcePath);

// The outcome of a run: the returned path, or the description of the IoError.
struct RunOutcome {
    std::optional<std::string> outputPath;
    std::string failure;
    std::string detail; // the IoError's detail: which file, and why
    std::vector<std::string> calls;
};

// `checked`: the listing's stamp from its check, as ConversionRun::run takes it.
RunOutcome runConversion(const ContestEntry& entry, const std::function<void(RecordingSink&)>& prepare = {},
                         const std::optional<platform::FileStamp>& checked = std::nullopt);

// A description of an outcome that crosses the process boundary in one string.
std::string describe(const RunOutcome& outcome);

// Expects `read` to throw the refusal of a file that is not a regular file, at `path`.
void expectRefusedUnread(const std::string& path, const std::function<void()>& read);

} // namespace quenlo::test
