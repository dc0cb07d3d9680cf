#include "contest/country_file.h"

#include "contest/call_key.h"
#include "platform/io_error.h"
#include "platform/platform_files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace quenlo {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kOverrideOpeners = "([<{~";
constexpr std::size_t kFieldsBeforeList = 9;
constexpr std::size_t kReadChunk = 64 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A loop of its own: find_first_not_of with a set of characters searches the set for each
// character, and a score asks for every distinct call of a listing.
std::string_view withoutBlanksAround(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(last[-1]))
        --last;
    return {first, static_cast<std::size_t>(last - first)};
}

char upperCaseOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = upperCaseOf(c);
    return upper;
}

// Whether `text`, in either case, is `upper`, which is in upper case.
bool equalsInUpperCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && std::equal(text.begin(), text.end(), upper.begin(),
                                                     [](char a, char b) { return upperCaseOf(a) == b; });
}

// The continent a code names, or nothing for a code that is none of the seven.
std::optional<std::array<char, 2>> continentOf(std::string_view code) {
    static constexpr std::string_view kContinents[] = {"EU", "AS", "AF", "NA", "SA", "OC", "AN"};
    if (std::find(std::begin(kContinents), std::end(kContinents), code) == std::end(kContinents))
        return std::nullopt;
    return std::array<char, 2>{code[0], code[1]};
}

std::optional<int> dxccNumberOf(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

char closerOf(char opener) {
    switch (opener) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '<':
        return '>';
    case '{':
        return '}';
    default:
        return '~';
    }
}

// The parts of a portable call (in either case) that say how the station works, not where:
// portable, mobile, maritime and aeronautical mobile, low power, and a call area digit.
bool saysNothingOfPlace(std::string_view part) {
    return part.empty() || equalsInUpperCase(part, "P") || equalsInUpperCase(part, "M") ||
           equalsInUpperCase(part, "MM") || equalsInUpperCase(part, "AM") || equalsInUpperCase(part, "QRP") ||
           (part.size() == 1 && part[0] >= '0' && part[0] <= '9');
}

// Closes the file on the way out, quietly: a failure that matters has been thrown already.
struct OpenFile {
    platform::FileHandle handle = platform::kNoFile;
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle != platform::kNoFile)
            (void)platform::closeFile(handle);
    }
};

IoError tooLarge(const std::string& path, std::uint64_t size) {
    return IoError(IoFailure::InvalidCountryFile, FileAction::Read, path, IoCause::CountryFileTooBig, 0, {},
                   size);
}

} // namespace

CountryFile CountryFile::load(const std::string& path) {
    requireRepresentablePath(path, FileAction::Read);
    OpenFile opened;
    if (const int code = platform::openForReading(path, opened.handle))
        throw ioErrorFor(code, path);
    platform::FileStamp stamp;
    if (const int code = platform::stampOf(opened.handle, stamp))
        throw ioErrorFor(code, path);
    if (stamp.size > kLargestFile)
        throw tooLarge(path, stamp.size);

    CountryFile file;
    // The lines read so far whose end is still to come: one line at most.
    std::string pending;
    std::uint64_t read = 0;
    for (;;) {
        const std::size_t size = pending.size();
        pending.resize(size + kReadChunk);
        std::size_t got = 0;
        if (const int code = platform::readSome(opened.handle, pending.data() + size, kReadChunk, got))
            throw ioErrorFor(code, path);
        pending.resize(size + got);
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same size.
        read += got;
        if (read > kLargestFile)
            throw tooLarge(path, read);
        // Only the block just read can end the pending line.
        const std::size_t lastEnd = std::string_view(pending).substr(size).find_last_of(kLineEnds);
        if (lastEnd == std::string_view::npos)
            continue;
        const std::size_t complete = size + lastEnd + 1;
        file.addLines(std::string_view(pending).substr(0, complete));
        pending.erase(0, complete);
    }
    file.addLines(pending);
    if (const int code = platform::closeFile(opened.handle))
        throw ioErrorFor(code, path);
    if (file.empty())
        throw IoError(IoFailure::InvalidCountryFile, FileAction::Read, path, IoCause::NoCountryFileLine);
    return file;
}

CountryFile CountryFile::parse(std::string_view text) {
    CountryFile file;
    file.addLines(text);
    return file;
}

void CountryFile::addLines(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(kLineEnds), text.size());
        addLine(text.substr(0, end));
        text.remove_prefix(end);
        // A CR LF leaves an empty line between the two, which addLine passes over.
        if (!text.empty())
            text.remove_prefix(1);
    }
}

void CountryFile::addLine(std::string_view line) {
    std::array<std::string_view, kFieldsBeforeList> fields;
    for (std::string_view& field : fields) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return; // too few fields: an empty line among them
        field = withoutBlanksAround(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    const std::optional<int> dxcc = dxccNumberOf(fields[2]);
    const auto continent = continentOf(fields[3]);
    if (!dxcc || !continent)
        return;
    ++m_entities;
    CallCountry country;
    country.dxcc = *dxcc;
    std::copy(continent->begin(), continent->end(), country.continent);

    // The list ends at its ";"; a line that lost it keeps its entries all the same.
    std::string_view list = line.substr(0, line.find(';'));
    while (!list.empty()) {
        const std::size_t first = list.find_first_not_of(kBlanks);
        if (first == std::string_view::npos)
            break;
        list.remove_prefix(first);
        const std::size_t end = std::min(list.find_first_of(kBlanks), list.size());
        addEntry(list.substr(0, end), country);
        list.remove_prefix(end);
    }
}

void CountryFile::addEntry(std::string_view entry, CallCountry country) {
    const bool exact = entry.starts_with('=');
    if (exact)
        entry.remove_prefix(1);
    const std::size_t nameEnd = std::min(entry.find_first_of(kOverrideOpeners), entry.size());
    const std::string name = upperCase(entry.substr(0, nameEnd));
    if (name.empty())
        return;
    std::string_view overrides = entry.substr(nameEnd);
    for (std::size_t open = overrides.find_first_of(kOverrideOpeners); open != std::string_view::npos;
         open = overrides.find_first_of(kOverrideOpeners)) {
        const std::size_t close = overrides.find(closerOf(overrides[open]), open + 1);
        if (close == std::string_view::npos)
            break; // an override left open: the rest of the entry is dropped with it
        // A continent override that names no continent leaves the line's.
        if (overrides[open] == '{') {
            if (const auto continent = continentOf(overrides.substr(open + 1, close - open - 1)))
                std::copy(continent->begin(), continent->end(), country.continent);
        }
        overrides.remove_prefix(close + 1);
    }
    // The first line to name a prefix or call keeps it: the file repeats a few calls of a WAE
    // area on its parent's line, with the same number and continent.
    if (exact) {
        m_exactCalls.add(name, country);
    } else {
        m_longestPrefix = std::max(m_longestPrefix, name.size());
        m_prefixes.add(name, country);
    }
}

std::size_t CountryFile::NameTable::startOf(std::string_view name) {
    return callDigitOf(name[0]) * 38 + (name.size() > 1 ? callDigitOf(name[1]) : 0);
}

unsigned CountryFile::NameTable::lengthBitOf(std::string_view name) {
    return static_cast<unsigned>(std::min<std::size_t>(name.size(), 31));
}

std::uint32_t CountryFile::NameTable::lengthsStartingAs(std::string_view name) const {
    if (name.empty())
        return 0;
    const std::uint32_t alone = m_lengthsByStart[startOf(name.substr(0, 1))] & 2u;
    return name.size() == 1 ? alone : alone | (m_lengthsByStart[startOf(name)] & ~3u);
}

bool CountryFile::NameTable::mayHold(std::string_view name) const {
    return !name.empty() && (m_lengthsByStart[startOf(name)] >> lengthBitOf(name) & 1u) != 0;
}

void CountryFile::NameTable::add(std::string_view upperName, CallCountry country) {
    m_lengthsByStart[startOf(upperName)] |= 1u << lengthBitOf(upperName);
    const std::uint64_t key = packCall(upperName);
    if (key == 0) {
        m_unpacked.try_emplace(std::string(upperName), country);
        return;
    }
    // The first name added keeps its place.
    if (!findPacked(key))
        m_slots.add({key, country}, [](const Slot& slot) { return hashCallKey(slot.key); });
}

const CallCountry* CountryFile::NameTable::find(std::string_view name) const {
    if (!mayHold(name))
        return nullptr;
    const std::uint64_t key = packCall(name);
    if (key != 0)
        return findPacked(key);
    if (m_unpacked.empty())
        return nullptr;
    const auto found = m_unpacked.find(upperCase(name));
    return found == m_unpacked.end() ? nullptr : &found->second;
}

const CallCountry* CountryFile::NameTable::findPacked(std::uint64_t key) const {
    const Slot* slot =
        m_slots.find(hashCallKey(key), [key](const Slot& candidate) { return candidate.key == key; });
    return slot ? &slot->country : nullptr;
}

std::optional<CallCountry> CountryFile::resolve(std::string_view call) const {
    // Every name is found in either case: the call is read as it stands, never copied.
    const std::string_view whole = withoutBlanksAround(call);
    if (whole.empty())
        return std::nullopt;
    if (const CallCountry* found = m_exactCalls.find(whole))
        return *found;

    std::optional<std::string_view> placePart;
    std::string_view rest = whole;
    for (;;) {
        const std::size_t slash =
            static_cast<std::size_t>(std::find(rest.begin(), rest.end(), '/') - rest.begin());
        const std::string_view part = rest.substr(0, slash);
        if (!saysNothingOfPlace(part) && (!placePart || part.size() < placePart->size()))
            placePart = part;
        if (slash == rest.size())
            break;
        rest.remove_prefix(slash + 1);
    }
    if (!placePart)
        return std::nullopt;
    // A call without "/" was looked up whole already.
    if (placePart->size() != whole.size()) {
        if (const CallCountry* found = m_exactCalls.find(*placePart))
            return *found;
    }
    // The longest prefix first, of the lengths the file holds a prefix of that starts as the
    // part does: most calls have one or two to try.
    const std::size_t longest = std::min(placePart->size(), m_longestPrefix);
    const std::uint32_t lengths = m_prefixes.lengthsStartingAs(*placePart);
    const auto prefixOf = [&](std::size_t length) { return m_prefixes.find(placePart->substr(0, length)); };
    // Lengths from 31 on share a bit: each of them is tried.
    constexpr std::size_t kSharedLength = 31;
    if ((lengths >> kSharedLength & 1u) != 0) {
        for (std::size_t length = longest; length >= kSharedLength; --length) {
            if (const CallCountry* found = prefixOf(length))
                return *found;
        }
    }
    std::uint32_t shorter = lengths & ((1u << std::min(longest + 1, kSharedLength)) - 1);
    while (shorter != 0) {
        const auto length = static_cast<std::size_t>(std::bit_width(shorter) - 1);
        shorter &= ~(1u << length);
        if (const CallCountry* found = prefixOf(length))
            return *found;
    }
    return std::nullopt;
}

} // namespace quenlo
