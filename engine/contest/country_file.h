#pragma once

#include "contest/call_country.h"
#include "contest/flat_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenlo {

// The country file (cty.csv): which DXCC entity and continent each prefix and exact call
// belongs to. One line per entity:
//     prefix,name,DXCC number,continent,CQ zone,ITU zone,latitude,longitude,UTC offset,list;
// where the list holds prefixes and exact calls ("=" first) separated by blanks. An entry may
// carry overrides after it: "{EU}" gives it a continent of its own, while "(CQ zone)", "[ITU
// zone]", "<lat/long>" and "~UTC offset~" say nothing that scoring needs and are dropped. An
// area of the WAE list ("*IT9,Sicily,248,EU,...") is a line like any other: the file gives it
// its parent's number and its own continent. A line that is not of this form (too few fields,
// a DXCC number that is no number, a continent that is none of EU AS AF NA SA OC AN) is
// skipped and the rest of the file still counts. LF, CR LF and CR alone end lines.
class CountryFile {
public:
    // The largest file taken for a country file: many times today's cty.csv (under 300 kB),
    // and far less than a file chosen by mistake may hold.
    static constexpr std::uint64_t kLargestFile = 16 * 1024 * 1024;

    // Reads the file at `path` a block at a time, holding no more of it than the line being
    // read. Throws IoError when it cannot be read (a path that is no regular file among
    // them), and IoError "Invalid country file" when no line in it is of the form above or
    // when it holds more than kLargestFile bytes: then at once, before a byte is read,
    // where its size tells so.
    [[nodiscard]] static CountryFile load(const std::string& path);

    // The same from text in memory: an empty result when no line is of the form.
    [[nodiscard]] static CountryFile parse(std::string_view text);

    [[nodiscard]] bool empty() const { return m_entities == 0; }
    // The lines that were of the form.
    [[nodiscard]] std::size_t entityCount() const { return m_entities; }

    // The entity and continent of `call` (any case, blanks around it aside), or nothing when
    // the file cannot place it:
    //   1. the whole call as an exact call;
    //   2. else the call split at "/", without the parts P, M, MM, AM, QRP, single digits and
    //      empty ones: the part left, or the shortest of those left (the first of equals), as
    //      an exact call;
    //   3. else the longest prefix of that part in the file.
    // A handful of hash lookups: one or two exact ones, then one per prefix length tried.
    [[nodiscard]] std::optional<CallCountry> resolve(std::string_view call) const;

private:
    // Names (calls or prefixes, in upper case) and where they are. Those that pack (call_key.h)
    // sit in a flat table probed by their packed number: a score asks for every distinct call
    // of a listing, a million of them at worst, and a prefix search asks up to six times for
    // each. The rare name that does not pack is kept beside it. The first name added keeps its
    // place.
    class NameTable {
    public:
        void add(std::string_view upperName, CallCountry country);
        // `name` in either case.
        [[nodiscard]] const CallCountry* find(std::string_view name) const;
        // A name by its packed number (never 0).
        [[nodiscard]] const CallCountry* findPacked(std::uint64_t key) const;
        // False when the table holds no name of `name`'s length that starts as it does: most
        // calls asked for are answered so, without a probe of the table.
        [[nodiscard]] bool mayHold(std::string_view name) const;
        // A bit for each length of name that the table holds a name of that starts as `name`
        // does (its first character for length 1, its first two for the others); lengths past
        // 31 share the last bit.
        [[nodiscard]] std::uint32_t lengthsStartingAs(std::string_view name) const;

    private:
        struct Slot {
            std::uint64_t key = 0; // 0 marks a free slot
            CallCountry country;
        };
        struct TextHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const noexcept {
                return std::hash<std::string_view>{}(text);
            }
        };
        static std::size_t startOf(std::string_view name);
        static unsigned lengthBitOf(std::string_view name);

        FlatTable<Slot> m_slots{1024};
        // For each pair of first characters (as callDigitOf numbers them), a bit for each
        // length of name that starts so; lengths past 31 share the last bit.
        std::vector<std::uint32_t> m_lengthsByStart = std::vector<std::uint32_t>(38 * 38);
        std::unordered_map<std::string, CallCountry, TextHash, std::equal_to<>> m_unpacked;
    };

    // Adds every line of `text`; the last need not end.
    void addLines(std::string_view text);
    void addLine(std::string_view line);
    void addEntry(std::string_view entry, CallCountry country);

    NameTable m_exactCalls;
    NameTable m_prefixes;
    std::size_t m_longestPrefix = 0;
    std::size_t m_entities = 0;
};

} // namespace quenlo
