// Arbitrary text as a country file: CountryFile must count the lines of the format and place
// every call as the format's rules do, worked out here the slow way, by scanning every entry
// of the file for each call, where CountryFile looks up its hash tables.
//
// Input: up to four calls, each ended by "\" (a doubled "\\" is one backslash), then the
// text of the file. Besides those four, every entry of the file is placed as written, in
// lower case, and after and before a "/" part.

#include "contest/country_file.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quenlo::CallCountry;
using quenlo::fuzz::check;

// An entry once parsed: `name` is in upper case without its "=" or overrides, and `country`
// already holds a continent override.
struct Entry {
    std::string name;
    bool exact;
    CallCountry country;
};

// The file by the rules: every entry of its lines of the format, in file order.
struct Model {
    // Counts lines of the format, not entries, so a line whose list yields no entry still adds
    // one.
    std::size_t entities = 0;
    std::vector<Entry> entries;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    }
    return text;
}

// Case matters here: "EU" passes, "eu" does not, neither as a field nor as an override.
bool isContinent(const std::string& code) {
    for (const char* continent : {"EU", "AS", "AF", "NA", "SA", "OC", "AN"}) {
        if (code == continent)
            return true;
    }
    return false;
}

// A DXCC number: digits alone, and no more than an int holds.
std::optional<int> numberOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    long long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
        // Tested after each digit, so `number` never grows past ten times the int limit plus 9 and
        // cannot overflow a long long, however many digits follow.
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(number);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one part keeps empty ones: "" gives one empty part and "A//B" gives three.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

void addEntry(Model& model, std::string_view token, CallCountry country) {
    Entry entry{{}, false, country};
    std::size_t i = 0;
    // Reading token[0] needs a token that is not empty; modelOf passes no other.
    if (token[0] == '=') {
        entry.exact = true;
        i = 1;
    }
    // An opener and its closer share an index in the two strings; "~" closes itself.
    const std::string_view openers = "([<{~";
    const std::string_view closers = ")]>}~";
    // The name stops at the first opener: "=dl1abc(14)[28]" becomes the exact entry DL1ABC.
    for (; i < token.size() && openers.find(token[i]) == std::string_view::npos; ++i)
        entry.name += token[i];
    entry.name = upper(entry.name);
    // The overrides: text between an opener and its closer; an opener never closed ends them.
    while (i < token.size()) {
        const std::size_t kind = openers.find(token[i]);
        if (kind == std::string_view::npos) {
            ++i;
            continue;
        }
        std::string inside;
        std::size_t j = i + 1;
        while (j < token.size() && token[j] != closers[kind])
            inside += token[j++];
        // Overrides closed before this point stay applied.
        if (j == token.size())
            break;
        // Only a braced continent changes the entry, and the last valid one wins. The other kinds
        // are still stepped over whole, so a "{" inside "(...)" opens nothing.
        if (token[i] == '{' && isContinent(inside)) {
            entry.country.continent[0] = inside[0];
            entry.country.continent[1] = inside[1];
        }
        i = j + 1;
    }
    // A token such as "=" or "(14)" leaves no name. Kept as a prefix, an empty name would match
    // every call.
    if (!entry.name.empty())
        model.entries.push_back(entry);
}

Model modelOf(std::string_view text) {
    Model model;
    std::vector<std::string> lines(1);
    for (const char c : text) {
        // CR LF leaves an empty line between its two characters, which does no harm: it has fewer
        // than ten fields and is passed over.
        if (c == '\r' || c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = split(line, ',');
        if (fields.size() < 10)
            continue;
        const std::optional<int> dxcc = numberOf(trimmed(fields[2]));
        const std::string continent = trimmed(fields[3]);
        if (!dxcc || !isContinent(continent))
            continue;
        ++model.entities;
        CallCountry country;
        country.dxcc = *dxcc;
        country.continent[0] = continent[0];
        country.continent[1] = continent[1];
        std::string list = fields[9];
        // The split cut the list at its own commas too, so the fields from the tenth on are joined
        // again.
        for (std::size_t f = 10; f < fields.size(); ++f)
            list += "," + fields[f];
        std::string token;
        // The blank added at the end flushes the last token. Without a ";" find gives npos, and
        // substr then keeps the whole list.
        for (const char c : list.substr(0, list.find(';')) + " ") {
            if (!isBlank(c)) {
                token += c;
            } else if (!token.empty()) {
                addEntry(model, token, country);
                token.clear();
            }
        }
    }
    return model;
}

// The first match in file order wins when a name is listed twice. `call` must already be in upper
// case, as the names are.
std::optional<CallCountry> exactCall(const Model& model, const std::string& call) {
    for (const Entry& entry : model.entries) {
        if (entry.exact && entry.name == call)
            return entry.country;
    }
    return std::nullopt;
}

// Tries the whole call as an exact entry, then its deciding part as an exact entry, then the
// longest prefix of that part. An exact entry that contains "/" can therefore match only at the
// first step.
std::optional<CallCountry> placeByTheRules(const Model& model, std::string_view call) {
    const std::string whole = upper(trimmed(call));
    if (whole.empty())
        return std::nullopt;
    if (const auto found = exactCall(model, whole))
        return found;
    std::optional<std::string> place;
    for (const std::string& part : split(whole, '/')) {
        const bool howNotWhere = part.empty() || part == "P" || part == "M" || part == "MM" || part == "AM" ||
                                 part == "QRP" || (part.size() == 1 && part[0] >= '0' && part[0] <= '9');
        // The shortest part left decides, and the strict comparison keeps the first of equal ones:
        // in "DL/K1ABC/P" the P is passed over and DL beats K1ABC.
        if (!howNotWhere && (!place || part.size() < place->size()))
            place = part;
    }
    // Reached by calls such as "P/5" or "/", where no part says where the station is.
    if (!place)
        return std::nullopt;
    if (const auto found = exactCall(model, *place))
        return found;
    const Entry* longest = nullptr;
    for (const Entry& entry : model.entries) {
        // With prefixes K and KH6, KH6XYZ goes to KH6. Of two equal prefixes the earlier in the
        // file stays, since a later one must be longer to replace it.
        if (!entry.exact && place->starts_with(entry.name) &&
            (!longest || entry.name.size() > longest->name.size()))
            longest = &entry;
    }
    if (!longest)
        return std::nullopt;
    return longest->country;
}

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> calls;
    for (int i = 0; i < 4; ++i)
        calls.push_back(input.ConsumeRandomLengthString(32));
    // Takes all that is left, so it has to come after the calls are read.
    const std::string text = input.ConsumeRemainingBytesAsString();

    const quenlo::CountryFile file = quenlo::CountryFile::parse(text);
    const Model model = modelOf(text);
    check(file.entityCount() == model.entities, "the lines of the format are counted");
    check(file.empty() == (model.entities == 0), "empty when no line is of the format");

    for (const Entry& entry : model.entries) {
        // Stops at 260 calls, which is the four from the input and four for each of the first 64
        // entries. Each call scans the whole model, so this bounds the time a large file takes.
        if (calls.size() >= 4 + 4 * 64)
            break;
        calls.push_back(entry.name);
        calls.push_back(lower(entry.name));
        calls.push_back(entry.name + "/P");
        // K is the first part and no other can be shorter, so it decides unless the whole text is
        // an exact entry.
        calls.push_back("K/" + entry.name);
    }
    for (const std::string& call : calls) {
        const std::optional<CallCountry> placed = file.resolve(call);
        // Compares the optionals, so a call that one side places and the other does not also
        // fails.
        check(placed == placeByTheRules(model, call), "the call is placed as the rules place it");
        if (placed)
            check(isContinent(std::string(placed->continentCode())),
                  "a placed call has one of the seven continents");
    }
    return 0;
}
