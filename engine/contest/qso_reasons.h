#pragma once

#include "contest/contest_bands.h"
#include "contest/contest_rules.h"
#include "contest/contest_score.h"
#include "contest/text_builder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// Why a QSO line scores nothing, in the order its words give them. The tally decides each.
enum class Reason : std::uint8_t {
    Duplicate, // the same call, band and mode as an earlier QSO (RTTY: call and band)
    Exchange,  // the received exchange does not fit the station
    Category,  // a band or mode that the entry does not cover (RTTY: 160m)
    NoBand,    // the frequency is on none of the contest's bands
    Rules,     // the rules give it no points, whatever the operator does
    Unplaced,  // the country file does not place the worked call
};
inline constexpr std::size_t kReasonCount = 6;
inline constexpr std::array<Reason, kReasonCount> kReasons = {
    Reason::Duplicate, Reason::Exchange, Reason::Category, Reason::NoBand, Reason::Rules, Reason::Unplaced};

// The bit of a reason in a set of them.
[[nodiscard]] constexpr std::uint8_t bitOf(Reason reason) noexcept {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(reason));
}

// The reasons one QSO line scores nothing for, with the values their words quote. The views
// are into the listing line (or an UnscoredQsos's texts) and live no longer than it.
struct QsoReasons {
    std::uint8_t reasons = 0; // bitOf each reason that applies; none: the QSO scores

    // Duplicate: the listing line of the first QSO with that call, band and mode.
    std::int64_t duplicateOf = 0;
    // Exchange and Unplaced: the worked call, without the blanks around it.
    std::string_view workedCall;
    // Exchange: what was received, without the blanks around it; empty when nothing was.
    std::string_view exchange;
    ExpectedExchange expected = ExpectedExchange::SerialNumber;
    bool lineEndsBeforeExchange = false; // and the line ended before the exchange's columns
    // Category: the band that the entry does not cover, and the mode code it does not cover
    // (empty when it covers the mode).
    std::optional<ContestBand> bandOffCategory;
    std::string_view modeOffCategory;
    // NoBand: the frequency columns, without the blanks around them; empty when they hold none.
    std::string_view frequency;
    NoPointsRule rule = NoPointsRule::None; // Rules

    [[nodiscard]] bool has(Reason reason) const { return (reasons & bitOf(reason)) != 0; }
    void add(Reason reason) { reasons = static_cast<std::uint8_t>(reasons | bitOf(reason)); }
};

// Appends a piece of the listing as the check's findings quote it: a control character as
// \xHH, so that what the listing holds is shown, never obeyed (an ESC sequence would drive a
// terminal).
void appendShown(std::string& out, std::string_view piece);
// Whether appendShown shows `piece` as it stands: it holds no control character.
[[nodiscard]] bool isShownAsItIs(std::string_view piece) noexcept;
// The same into a TextBuilder.
void putShown(TextBuilder& text, std::string_view piece);

// Words the reasons of one entry's QSOs, for the check's findings, the preview and
// quenlo-convert alike: lower case, no full stop, in the listing's Windows-1250 with every
// quoted piece shown as appendShown shows it.
//   duplicate of line 12
//   exchange "9 K" from SP5ABC is no province letter     (no serial number, no district code;
//                                                          no received exchange)
//   20m is no band of this entry (SO 40M CW)             (160m is no band of the RTTY contest;
//                                                          PH is no mode of this entry (...))
//   frequency "10100" is outside the six contest bands (kHz)   (no frequency in columns 28-32)
//   no points by the rules: a QSO between two home stations
//   the country file does not place K9ZZZ/XY
class ReasonWords {
public:
    // `category` is the entry's CATEGORY value, which a band or mode off the entry names.
    ReasonWords(bool rtty, std::string_view category);

    // The words of one reason of `qso`, which must have it. Category gives the band's words,
    // then the mode's, joined by `separator`, when both apply.
    void append(std::string& out, Reason reason, const QsoReasons& qso, std::string_view separator) const;
    // The words of every reason of `qso`, in the order of Reason, joined by `separator`.
    void appendAll(std::string& out, const QsoReasons& qso, std::string_view separator) const;

    // The same as append into `text`, for words made by the million: the check's findings.
    void put(TextBuilder& text, Reason reason, const QsoReasons& qso, std::string_view separator) const;
    // The words of one reason from the values they quote, as put gives them for a QsoReasons
    // that holds those values: an exchange that does not fit (or none), a band or a mode code
    // off the entry, a frequency on no band.
    void putExchange(TextBuilder& text, std::string_view exchange, std::string_view workedCall,
                     ExpectedExchange expected, bool lineEndsBeforeExchange) const;
    void putBandOff(TextBuilder& text, ContestBand band) const;
    void putModeOff(TextBuilder& text, std::string_view modeCode) const;
    void putNoBand(TextBuilder& text, std::string_view frequency) const;

    // The words around the values that the words of a reason quote, for a caller that puts
    // the words and the values together itself: `before` the frequency `after`, of a
    // frequency on no band; `before` the exchange `between` the call `after`, of an exchange
    // that does not fit. Both quote the first value in double quotes.
    struct Quoting {
        std::string_view before;
        std::string_view between;
        std::string_view after;
    };
    [[nodiscard]] static constexpr Quoting noBandQuoting() noexcept {
        return {"frequency \"", {}, "\" is outside the six contest bands (kHz)"};
    }
    [[nodiscard]] static constexpr Quoting exchangeQuoting(ExpectedExchange expected) noexcept {
        switch (expected) {
        case ExpectedExchange::ProvinceLetter:
            return {"exchange \"", "\" from ", " is no province letter"};
        case ExpectedExchange::SerialNumber:
            break;
        case ExpectedExchange::DistrictCode:
            return {"exchange \"", "\" from ", " is no district code"};
        }
        return {"exchange \"", "\" from ", " is no serial number"};
    }

    // What the words name of the entry, for saying them in another language.
    [[nodiscard]] bool rtty() const { return m_rtty; }
    [[nodiscard]] const std::string& category() const { return m_category; }

private:
    bool m_rtty;
    std::string m_category;
    std::string m_ofThisEntry; // " of this entry (SO 40M CW)"
};

// The reasons of every QSO line of a listing that scores nothing, kept for showing later,
// and which listing line each QSO line of the log comes from. Filled in listing order by the
// check's pass (checkListing), read by the preview and by quenlo-convert. QSO lines are
// counted from 0, in the order of the log.
//
// Made for a log of a million lines: a QSO line costs a byte, and one that scores nothing a
// few more, its values packed; a text it quotes is written in full once, and where it comes
// again (a call that fails a thousand times) as a number. Reading a line's reasons decodes at
// most a few hundred records; the counts and whether a line scores are at hand.
class UnscoredQsos {
public:
    UnscoredQsos() : UnscoredQsos(false, {}) {}
    // Worded by ReasonWords(rtty, category).
    UnscoredQsos(bool rtty, std::string_view category);

    // The next QSO line, from listing line `line` (after the line of the one before), with its
    // reasons; a QSO line that scores has none. Allocates now and then, and throws what the
    // allocation throws.
    void add(std::int64_t line, const QsoReasons& qso);
    // Makes room for `qsoLines` QSO lines at once (a listing's outline knows how many), and
    // for their records: what is never written of it costs address space only.
    void reserve(std::int64_t qsoLines);
    // Gives back what adding alone needs: for after the last add (one may follow all the same).
    void finishAdding();

    [[nodiscard]] std::int64_t qsoLines() const { return static_cast<std::int64_t>(m_reasons.size()); }
    // How many QSO lines score nothing for `reason`; and for any reason.
    [[nodiscard]] std::int64_t count(Reason reason) const {
        return m_counts[static_cast<std::size_t>(reason)];
    }
    [[nodiscard]] std::int64_t unscored() const { return m_unscored; }

    // The reasons of QSO line `qsoLine` (0 to qsoLines() - 1) as a set of bitOf.
    [[nodiscard]] std::uint8_t reasonsOf(std::int64_t qsoLine) const {
        return m_reasons[static_cast<std::size_t>(qsoLine)];
    }
    // The listing line that QSO line `qsoLine` comes from.
    [[nodiscard]] std::int64_t listingLineOf(std::int64_t qsoLine) const;
    // The first QSO line after `qsoLine` with `reason`, wrapping past the last to the first
    // (and so to `qsoLine` itself when it is the only one); -1 when no line has it. -1 for
    // `qsoLine` starts at the first.
    [[nodiscard]] std::int64_t nextWith(Reason reason, std::int64_t qsoLine) const;

    // The words of the reasons of QSO line `qsoLine`, joined by `separator`; empty for a QSO
    // line that scores.
    [[nodiscard]] std::string wordsOf(std::int64_t qsoLine, std::string_view separator) const;
    // The reasons of QSO line `qsoLine` with the values their words quote, for saying them in
    // another language; the views are into this object and live while it does, unchanged.
    // None for a QSO line that scores.
    [[nodiscard]] QsoReasons reasonsAt(std::int64_t qsoLine) const;
    // The ReasonWords these reasons are worded by, which say what the words name of the entry.
    [[nodiscard]] const ReasonWords& words() const { return m_words; }
    // Each QSO line that scores nothing, in order: its listing line and its reasons' words
    // joined by `separator`. The words live only for the call.
    void forEachUnscored(std::string_view separator,
                         const std::function<void(std::int64_t line, std::string_view words)>& visit) const;
    // The same with each line's reasons and the values their words quote, as reasonsAt gives
    // them; they live only for the call.
    void forEachUnscoredReasons(
        const std::function<void(std::int64_t line, const QsoReasons& reasons)>& visit) const;

    // The memory the reasons take, in bytes, besides the object itself: room reserved and never
    // written costs none.
    [[nodiscard]] std::size_t bytesUsed() const;

private:
    // A record's values are read back in the order they were written; `at` moves past them.
    QsoReasons decode(std::uint8_t reasons, std::int64_t line, std::size_t& at) const;
    void putNumber(std::uint64_t number);
    [[nodiscard]] std::uint64_t number(std::size_t& at) const;
    void putText(std::string_view text);
    [[nodiscard]] std::string_view text(std::size_t& at) const;
    // The text written in full at `at`.
    [[nodiscard]] std::string_view textWrittenAt(std::size_t at) const;
    [[nodiscard]] std::string_view textNumbered(std::size_t number) const;

    // QSO lines come in blocks of this many: where each block's records start is kept, so
    // that one line's record is found by decoding no more than a block's.
    static constexpr std::size_t kBlockLines = 256;

    ReasonWords m_words;
    std::vector<std::uint8_t> m_reasons; // per QSO line: its reasons as bits
    std::string m_records; // per unscored QSO line: its values, in the order of Reason, as bytes
    std::vector<std::size_t> m_blockStarts;
    // Where the listing lines of QSO lines leave the run of their predecessors (a blank line
    // between them): the first QSO line of each run and its listing line.
    struct Run {
        std::int64_t qsoLine;
        std::int64_t line;
    };
    std::vector<Run> m_runs;
    std::array<std::int64_t, kReasonCount> m_counts{};
    std::int64_t m_unscored = 0;

    // The texts written lately, by their hash: where one stands in the records, written in
    // full, plus 1 (0 for none), or, with kNumbered, its number; and the hash's top half, so
    // that another text is told apart without a look at the records. A text found here again
    // is numbered and written as its number from then on.
    struct RecentText {
        std::uint32_t where;
        std::uint32_t check;
    };
    static constexpr std::size_t kRecentTexts = 1 << 16;
    static constexpr std::uint32_t kNumbered = 1u << 31;
    std::vector<RecentText> m_recentTexts;
    std::vector<std::uint32_t> m_numberedTexts; // by number: where the text stands in full
};

} // namespace quenlo
