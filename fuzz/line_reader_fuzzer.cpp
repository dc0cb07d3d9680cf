// Arbitrary bytes as a source listing: SourceLineReader must give exactly the lines that
// the line rules give, used read-then-test as the run uses it: of a long line its first
// bytes, its length and what its rest holds, as the whole line tells them.
//
// Input: the bytes of the listing, optionally pushed to just before the end of the
// reader's first or second buffer by a long first line of filler, so that a CR LF split
// across two reads or a line longer than a buffer is reached. The last byte chooses the
// placement (0: none), the one before it how far short of the boundary the listing starts
// and the one before that the filler character; the rest is the listing.

#include "fuzz_check.h"
#include "platform/io_error.h"
#include "source/line_reader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quenlo::fuzz::check;

constexpr std::size_t kReaderBufferSize = 64 * 1024; // the reader's own buffer size
constexpr char kCtrlZ = '\x1a';

std::string listingFrom(FuzzedDataProvider& input) {
    const auto placement = input.ConsumeIntegralInRange<unsigned>(0, 2);
    const auto shortOfBoundary = input.ConsumeIntegralInRange<std::size_t>(0, 255);
    char filler = input.ConsumeIntegral<char>();
    if (filler == '\r' || filler == '\n' || filler == kCtrlZ)
        filler = ' ';
    std::string listing;
    if (placement > 0)
        listing.assign(placement * kReaderBufferSize - shortOfBoundary, filler);
    listing += input.ConsumeRemainingBytesAsString();
    return listing;
}

// A file in memory, opened again by name for every input: no disk in the loop.
class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("listing", 0)), m_path("/proc/self/fd/" + std::to_string(m_fd)) {
        check(m_fd >= 0, "memfd_create works");
    }
    const std::string& hold(const std::string& bytes) {
        check(ftruncate(m_fd, 0) == 0, "truncate the listing");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            check(n > 0, "write the listing");
            done += static_cast<std::size_t>(n);
        }
        return m_path;
    }

private:
    int m_fd;
    std::string m_path;
};

// What the reader must give for a whole line of the line rules.
struct Told {
    std::string text;
    std::uint64_t length = 0;
    bool restBlank = true;
    bool restHolds599 = false;
    friend bool operator==(const Told&, const Told&) = default;
};

Told toldOf(const std::string& whole) {
    const std::size_t kept = std::min(whole.size(), quenlo::SourceLine::kKeptBytes);
    return {whole.substr(0, kept), whole.size(), whole.find_first_not_of(" \t", kept) == std::string::npos,
            whole.size() > kept && whole.find(" 599 ", kept < 4 ? 0 : kept - 4) != std::string::npos};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    FuzzedDataProvider input(data, size);
    const std::string listing = listingFrom(input);
    std::vector<Told> expected;
    for (const std::string& line : quenlo::fuzz::linesByTheRules(listing))
        expected.push_back(toldOf(line));

    std::vector<Told> lines;
    try {
        quenlo::SourceLineReader reader(file.hold(listing));
        do {
            const quenlo::SourceLine line = reader.readLine();
            lines.push_back({std::string(line.text), line.length, line.restBlank, line.restHolds599});
            check(lines.size() <= expected.size(), "no more lines than the listing holds");
            check(line.text.find_first_of("\r\n\x1a") == std::string::npos, "no line holds CR, LF or Ctrl-Z");
            check(line.text.size() <= quenlo::SourceLine::kKeptBytes,
                  "a line keeps no more than its kept bytes");
        } while (!reader.atEnd());
        check(reader.atEnd(), "atEnd stays true once true");
        reader.close();
    } catch (const quenlo::IoError& e) {
        check(false, e.what());
    }
    check(lines == expected, "the lines are those of the line rules");
    return 0;
}
