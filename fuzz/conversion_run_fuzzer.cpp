// Whole conversions of arbitrary listings and entry texts, in a folder of this process's own
// under /tmp. The file must be one a log checker can read: every line ended by CR LF and no
// other CR or LF anywhere, the header's fixed lines in order, one QSO line for every
// non-blank source line and nothing else, "END-OF-LOG:" last. The progress must follow the
// source's lines. A run that fails, for whatever reason, must leave the folder exactly as
// it found it: an earlier log of that name byte for byte, and no temporary file.
//
// Input: from the end, the options, the bands, the failure to inject and where, whether an
// earlier log is there and how many soapbox lines follow; from the front, the call sign,
// score, name, e-mail, street, city, country, operators, province text and soapbox lines,
// each ended by "\" (a doubled "\\" is one backslash); the rest is the listing.

#include "contest/contest_entry.h"
#include "conversion_run.h"
#include "fuzz_check.h"
#include "log/cabrillo_writer.h"
#include "log/qso_transcriber.h"
#include "platform/io_error.h"
#include "source/source_kind.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quenlo;
using quenlo::fuzz::check;

constexpr const char* kSourceName = "listing.txt";

// How a run is made to fail. The fuzzer runs as root, which no permission stops, so every
// failure here is one that root meets too.
enum class Failure {
    None,
    SourceRemoved,       // between the two passes, from inside setRange
    SourceBecomesFolder, // likewise: the second pass opens a folder and its first read fails
    OutputIsFolder,      // the output path names a folder
    FileSizeLimit,       // RLIMIT_FSIZE below the file's size, SIGXFSZ ignored: a write fails
    SinkThrows,          // the progress sink throws at some position
};
constexpr int kLastFailure = static_cast<int>(Failure::SinkThrows);

// What the sink throws when told to; nothing in the engine may swallow it.
struct SinkAbort {};

bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// An entry text as the file holds it: each CR and each LF a blank, so it stays one line.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// The file-name rule: what Windows forbids (control characters and \ / : * ? " < > |)
// becomes "_", A-Z are lowered, and a device name that Windows keeps gets a "_" after it.
std::vector<std::string> headerLinesOf(const ContestEntry& entry) {
    std::vector<std::string> lines = {
        "START-OF-LOG: 2.0",
        entry.mode == ModeChoice::RTTY ? "CONTEST: SPDX Contest RTTY" : "CONTEST: SPDX Contest",
        "CALLSIGN: " + oneLine(quenlo::fuzz::withoutBlanksAround(entry.callSign)),
        "CATEGORY: " + categoryText(entry),
        "CLAIMED-SCORE: " + oneLine(entry.claimedScore),
        "NAME: " + oneLine(entry.fullName),
        "E-MAIL: " + oneLine(entry.email),
        "ADDRESS: " + oneLine(entry.street),
    };
    if (!entry.city.empty())
        lines.push_back("ADDRESS: " + oneLine(entry.city));
    if (!entry.country.empty())
        lines.push_back("ADDRESS: " + oneLine(entry.country));
    lines.push_back("OPERATORS: " + oneLine(entry.operators));
    for (const std::string& soapbox : entry.soapboxLines)
        lines.push_back("SOAPBOX: " + oneLine(soapbox));
    lines.emplace_back(kCreditLine);
    return lines;
}

// The run's contract wants an entry that validateEntry accepts; a fuzzed one is mended
// where it is not, so that every input reaches the run.
void makeAcceptable(ContestEntry& entry) {
    using quenlo::fuzz::withoutBlanksAround;
    if (!quenlo::fuzz::isCallSignByTheRules(entry.callSign)) {
        // Each byte taken to a character a call sign may hold, so that the run still meets
        // calls of every length and form, "/" and lower case among them.
        constexpr std::string_view kCallCharacters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/";
        std::string call;
        for (const char c : std::string_view(entry.callSign).substr(0, 13))
            call += kCallCharacters[static_cast<unsigned char>(c) % kCallCharacters.size()];
        entry.callSign = quenlo::fuzz::isCallSignByTheRules(call) ? call : "QQ1AAA";
    }
    if (withoutBlanksAround(entry.fullName).empty())
        entry.fullName = "Jan Nowak";
    if (withoutBlanksAround(entry.street).empty())
        entry.street = "Prosta 1";
    if (entry.operatorClass == OperatorClass::Multi && withoutBlanksAround(entry.operators).empty())
        entry.operators = "QQ1AAA QQ2BBB";
    if (entry.provinceShown && !provinceLetterOf(entry.provinceText))
        entry.provinceText = "R - Mazowieckie";
    const std::size_t bands = entry.bands.count();
    if ((entry.bandScope == BandScope::ThreeBands && bands != 3) ||
        (entry.bandScope == BandScope::SingleBand && bands != 1))
        entry.bandScope = BandScope::AllBands;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    check(in.good(), "the fuzzer can read a file of its folder");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    check(out.good(), "the fuzzer can write a file of its folder");
}

// Everything under a folder by relative path: a file's bytes, or nothing for a folder.
using FolderState = std::map<std::string, std::optional<std::string>>;

FolderState stateOf(const fs::path& folder) {
    FolderState state;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
        const std::string name = item.path().lexically_relative(folder).string();
        if (item.is_directory())
            state.emplace(name, std::nullopt);
        else
            state.emplace(name, readFile(item.path()));
    }
    return state;
}

// Drops `name` and whatever lies under it.
void forget(FolderState& state, const std::string& name) {
    std::erase_if(state,
                  [&](const auto& item) { return item.first == name || item.first.starts_with(name + "/"); });
}

// One folder for the whole process, emptied before every input; under $TMPDIR when set (a
// tmpfs there spares the run's fsyncs a disk), else under /tmp.
class WorkFolder {
public:
    WorkFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string name = std::string(base && *base ? base : "/tmp") + "/quenlo-conversion-fuzz-XXXXXX";
        check(::mkdtemp(name.data()) != nullptr, "mkdtemp makes the work folder");
        m_path = name;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& path() const { return m_path; }

    void clear() const {
        for (const fs::directory_entry& item : fs::directory_iterator(m_path))
            fs::remove_all(item.path());
    }

private:
    fs::path m_path;
};

struct SinkCall {
    enum class Kind { Range, Show, Position, Hide } kind;
    std::int64_t first = 0;
    std::int64_t second = 0;
    friend bool operator==(const SinkCall&, const SinkCall&) = default;
};

std::vector<SinkCall> progressFor(std::int64_t lineCount) {
    std::vector<SinkCall> calls = {{SinkCall::Kind::Range, 0, lineCount}, {SinkCall::Kind::Show}};
    for (std::int64_t position = 1; position <= lineCount; ++position)
        calls.push_back({SinkCall::Kind::Position, position});
    calls.push_back({SinkCall::Kind::Hide});
    return calls;
}

class RecordingSink : public ProgressSink {
public:
    std::vector<SinkCall> calls;
    std::function<void()> atSetRange;
    std::int64_t throwAtPosition = -1;

    void setRange(std::int64_t minimum, std::int64_t maximum) override {
        calls.push_back({SinkCall::Kind::Range, minimum, maximum});
        if (atSetRange)
            atSetRange();
    }
    void show() override { calls.push_back({SinkCall::Kind::Show}); }
    void setPosition(std::int64_t position) override {
        calls.push_back({SinkCall::Kind::Position, position});
        if (position == throwAtPosition)
            throw SinkAbort{};
    }
    void hide() override { calls.push_back({SinkCall::Kind::Hide}); }
};

// Lowers the largest file this process may write for as long as it lives, with SIGXFSZ
// ignored, so that a write past the limit fails with EFBIG instead of ending the process
// (libFuzzer's own handler would take that for a failure of the target).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        check(::sigaction(SIGXFSZ, &ignore, &m_savedAction) == 0, "sigaction ignores SIGXFSZ");
        check(::getrlimit(RLIMIT_FSIZE, &m_savedLimit) == 0, "getrlimit works");
        rlimit lowered = m_savedLimit;
        lowered.rlim_cur = bytes;
        check(::setrlimit(RLIMIT_FSIZE, &lowered) == 0, "setrlimit lowers the file size limit");
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        ::sigaction(SIGXFSZ, &m_savedAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_savedLimit{};
    struct sigaction m_savedAction {};
};

// The file split at its CR LFs; every line must end in one and hold no other CR or LF.
std::vector<std::string> fileLinesOf(std::string_view file) {
    check(file.ends_with("\r\n"), "the file ends with CR LF");
    std::vector<std::string> lines;
    while (!file.empty()) {
        const std::size_t end = file.find("\r\n");
        const std::string_view line = file.substr(0, end);
        check(line.find_first_of("\r\n") == std::string_view::npos,
              "every line ends in CR LF and holds no other CR or LF");
        lines.emplace_back(line);
        file.remove_prefix(end + 2);
    }
    return lines;
}

void checkFile(const std::string& file, const std::vector<std::string>& header,
               const std::vector<std::string>& qsoLines) {
    const std::vector<std::string> lines = fileLinesOf(file);
    check(lines.size() == header.size() + qsoLines.size() + 1, "header, one line per QSO and END-OF-LOG");
    check(std::equal(header.begin(), header.end(), lines.begin()), "the header's fixed lines, in order");
    for (std::size_t i = 0; i < qsoLines.size(); ++i) {
        const std::string& line = lines[header.size() + i];
        check(line.starts_with("QSO: "),
              "every line after the credit line and before the last is a QSO line");
        check(line == qsoLines[i], "the QSO lines are the non-blank source lines, in order");
    }
    check(file.ends_with("\r\nEND-OF-LOG:\r\n"), "the file ends with END-OF-LOG: and CR LF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const WorkFolder folder;
    folder.clear();

    FuzzedDataProvider input(data, size);
    ContestEntry entry;
    quenlo::fuzz::takeCategoryOptions(input, entry);
    entry.provinceShown = input.ConsumeBool();
    const auto failure = static_cast<Failure>(input.ConsumeIntegralInRange<int>(0, kLastFailure));
    const auto failurePlace = input.ConsumeIntegral<std::uint16_t>();
    const bool earlierOutput = input.ConsumeBool();
    const int soapboxCount = input.ConsumeIntegralInRange<int>(0, 3);

    entry.callSign = input.ConsumeRandomLengthString(24);
    entry.claimedScore = input.ConsumeRandomLengthString(16);
    entry.fullName = input.ConsumeRandomLengthString(32);
    entry.email = input.ConsumeRandomLengthString(32);
    entry.street = input.ConsumeRandomLengthString(32);
    entry.city = input.ConsumeRandomLengthString(32);
    entry.country = input.ConsumeRandomLengthString(32);
    entry.operators = input.ConsumeRandomLengthString(32);
    entry.provinceText = input.ConsumeRandomLengthString(24);
    for (int i = 0; i < soapboxCount; ++i)
        entry.soapboxLines.push_back(input.ConsumeRandomLengthString(64));
    const std::string listing = input.ConsumeRemainingBytesAsString();
    // Bytes that read as an ADIF file or a Cabrillo log are not a listing, which this target's
    // model of the file is for: their readers have targets of their own, and the checked
    // conversion's target reads them whole.
    if (sourceKindOfStart(listing) != SourceKind::Listing)
        return 0;

    const fs::path sourcePath = folder.path() / kSourceName;
    entry.sourcePath = sourcePath.string();
    makeAcceptable(entry);
    check(!validateEntry(entry, [](const std::string&) { return true; }), "the mended entry is accepted");

    // What the file must hold, from the rules alone and the transcriber, which has a target
    // of its own.
    const std::vector<std::string> sourceLines = quenlo::fuzz::linesByTheRules(listing);
    const auto lineCount = static_cast<std::int64_t>(sourceLines.size());
    const std::vector<std::string> header = headerLinesOf(entry);
    std::vector<std::string> qsoLines;
    QsoTranscriber transcriber(entry);
    for (const std::string& line : sourceLines) {
        if (!isBlank(line))
            qsoLines.push_back(transcriber.transcribe(line));
    }
    std::size_t fileSize = std::string_view("END-OF-LOG:\r\n").size();
    for (const std::string& line : header)
        fileSize += line.size() + 2;
    for (const std::string& line : qsoLines)
        fileSize += line.size() + 2;

    const std::string outputName =
        quenlo::fuzz::outputNameByTheRules(quenlo::fuzz::withoutBlanksAround(entry.callSign));
    // The system cannot name a file with a NUL byte in it; the run must refuse it.
    const bool nameUsable = outputName.find('\0') == std::string::npos;
    const fs::path outputPath = folder.path() / outputName;

    writeFile(sourcePath, listing);
    if (nameUsable && failure == Failure::OutputIsFolder) {
        fs::create_directory(outputPath);
        writeFile(outputPath / "kept.txt", "a file of the folder in the output's place\r\n");
    } else if (nameUsable && earlierOutput) {
        writeFile(outputPath, "START-OF-LOG: 2.0\r\nCALLSIGN: an earlier log\r\n" + listing.substr(0, 64));
    }
    FolderState before = stateOf(folder.path());

    RecordingSink sink;
    if (failure == Failure::SourceRemoved) {
        sink.atSetRange = [&] { fs::remove(sourcePath); };
    } else if (failure == Failure::SourceBecomesFolder) {
        sink.atSetRange = [&] {
            fs::remove(sourcePath);
            fs::create_directory(sourcePath);
        };
    } else if (failure == Failure::SinkThrows) {
        sink.throwAtPosition = 1 + failurePlace % lineCount;
    }
    const bool failureInjected =
        failure != Failure::None && (nameUsable || failure != Failure::OutputIsFolder);
    const bool expectFailure = failureInjected || !nameUsable;

    std::optional<std::string> returned;
    {
        std::optional<FileSizeLimit> limit;
        if (failure == Failure::FileSizeLimit)
            limit.emplace(failurePlace % fileSize);
        try {
            returned = ConversionRun().run(entry, sink);
        } catch (const IoError& e) {
            check(*e.what() != '\0', "an I/O failure has a description");
        } catch (const SinkAbort&) {
            check(failure == Failure::SinkThrows, "only the sink throws SinkAbort");
        }
    }

    const std::vector<SinkCall> progress = progressFor(lineCount);
    FolderState after = stateOf(folder.path());
    if (expectFailure) {
        check(!returned, "a run with an injected failure fails");
        check(sink.calls.size() < progress.size() || failure == Failure::FileSizeLimit,
              "a failure ends the progress calls before hide, unless the last write fails");
        check(sink.calls.size() <= progress.size() &&
                  std::equal(sink.calls.begin(), sink.calls.end(), progress.begin()),
              "the progress calls before a failure are those of a whole run");
        if (failure == Failure::SinkThrows && nameUsable) {
            check(sink.calls.back() == SinkCall{SinkCall::Kind::Position, sink.throwAtPosition},
                  "no progress call follows the one that threw");
        }
        if (failure == Failure::SourceRemoved || failure == Failure::SourceBecomesFolder) {
            forget(before, kSourceName);
            forget(after, kSourceName);
        }
        check(after == before,
              "a failed run leaves the folder as it was: the earlier log kept, no temporary");
        return 0;
    }

    check(returned.has_value(), "a run without an injected failure succeeds");
    check(*returned == outputPath.string(), "the run returns the output path beside the source");
    check(sink.calls == progress, "setRange(0, lines), show, setPosition 1 .. lines, hide");
    const auto output = after.find(outputName);
    check(output != after.end() && output->second.has_value(), "the output is a file");
    const std::string file = *output->second;
    after.erase(output);
    before.erase(outputName);
    check(after == before, "a run adds its output and nothing else, and leaves the source alone");
    checkFile(file, header, qsoLines);
    return 0;
}
