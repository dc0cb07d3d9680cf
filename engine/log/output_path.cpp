#include "log/output_path.h"

#include "contest/contest_entry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quenlo {
namespace {

// The source path up to and including its last "/" or "\\" before its last character: a
// separator in the last position does not end the folder. Empty when there is none.
std::string outputFolderOf(const std::string& sourcePath) {
    if (sourcePath.size() < 2)
        return {};
    const std::size_t separator = sourcePath.find_last_of("/\\", sourcePath.size() - 2);
    return separator == std::string::npos ? std::string() : sourcePath.substr(0, separator + 1);
}

// Characters that no Windows file name may hold, control characters among them. They go
// on every system, so that a log named on Linux can be copied to Windows and back. (A NUL
// never gets this far: such a path is refused whole.)
constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";

bool isNotInFileNames(char c) {
    return (c > '\0' && c < ' ') || kNotInFileNames.find(c) != std::string_view::npos;
}

// Windows keeps these names for devices, in any case and whatever extension follows: a
// file named "con.cbr" cannot be made there.
bool isReservedOnWindows(std::string_view stem) {
    constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
    for (std::string_view device : kDevices) {
        if (stem == device)
            return true;
    }
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

std::string outputFileNameFor(std::string_view callSign) {
    callSign = trimBlanks(callSign);
    std::string name;
    name.reserve(callSign.size() + 5);
    for (char c : callSign) {
        if (isNotInFileNames(c))
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        name += c;
    }
    // "con" becomes "con_", and "con.x" "con_.x": Windows reads the name up to the first dot.
    const std::size_t stemEnd = std::min(name.find('.'), name.size());
    if (isReservedOnWindows(std::string_view(name).substr(0, stemEnd)))
        name.insert(stemEnd, 1, '_');
    return name + ".cbr";
}

} // namespace

std::string outputPathFor(const std::string& sourcePath, const std::string& callSign) {
    return outputFolderOf(sourcePath) + outputFileNameFor(callSign);
}

} // namespace quenlo
