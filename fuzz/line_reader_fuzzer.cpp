// Arbitrary bytes as a source listing: SourceLineReader must give exactly the lines that
// the line rules give, used read-then-test as the run uses it.
//
// Input: the bytes of the listing, optionally pushed to just before the end of the
// reader's first or second buffer by a long first line of filler, so that a CR LF split
// across two reads or a line longer than a buffer is reached. The last byte chooses the
// placement (0: none), the one before it how far short of the boundary the listing starts
// and the one before that the filler character; the rest is the listing.

#include "fuzz_check.h"
#include "io_error.h"
#include "line_reader.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    FuzzedDataProvider input(data, size);
    const std::string listing = listingFrom(input);
    const std::vector<std::string> expected = quenlo::fuzz::linesByTheRules(listing);

    std::vector<std::string> lines;
    try {
        quenlo::SourceLineReader reader(file.hold(listing));
        do {
            lines.push_back(reader.readLine());
            check(lines.size() <= expected.size(), "no more lines than the listing holds");
            const std::string& line = lines.back();
            check(line.find_first_of("\r\n\x1a") == std::string::npos, "no line holds CR, LF or Ctrl-Z");
        } while (!reader.atEnd());
        check(reader.atEnd(), "atEnd stays true once true");
        reader.close();
    } catch (const quenlo::IoError& e) {
        check(false, e.what());
    }
    check(lines == expected, "the lines are those of the line rules");
    return 0;
}
