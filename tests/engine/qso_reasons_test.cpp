#include "quenlo_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlo {
namespace {

std::string wordsOf(const ReasonWords& words, const QsoReasons& qso) {
    std::string out;
    words.appendAll(out, qso, "; ");
    return out;
}

QsoReasons with(std::initializer_list<Reason> reasons, QsoReasons qso = {}) {
    for (Reason reason : reasons)
        qso.add(reason);
    return qso;
}

// The words that the explanation tests cannot reach through a listing: a control character
// in a quoted piece, a line cut short, and both halves of a category together.
TEST(ReasonWords, WordsWhatAListingRarelyHolds) {
    const ReasonWords cw(false, "SO 40M CW");
    EXPECT_EQ(wordsOf(cw, with({Reason::Exchange}, {.workedCall = "SP5\x1b[2J",
                                                    .exchange = "9\tK",
                                                    .expected = ExpectedExchange::ProvinceLetter})),
              "exchange \"9\\x09K\" from SP5\\x1B[2J is no province letter");
    EXPECT_EQ(wordsOf(cw, with({Reason::Exchange}, {.lineEndsBeforeExchange = true})),
              "line ends before the received exchange (column 55)");
    EXPECT_EQ(wordsOf(cw, with({Reason::Exchange})), "no received exchange");
    EXPECT_EQ(wordsOf(cw, with({Reason::Category, Reason::NoBand},
                               {.bandOffCategory = ContestBand::Band20m, .modeOffCategory = "PH"})),
              "20m is no band of this entry (SO 40M CW); PH is no mode of this entry (SO 40M CW); "
              "no frequency in columns 28-32");
    EXPECT_EQ(wordsOf(ReasonWords(true, "SO AB RTTY"),
                      with({Reason::Category, Reason::Unplaced},
                           {.workedCall = "K9ZZZ/XY", .bandOffCategory = ContestBand::Band160m})),
              "160m is no band of the RTTY contest; the country file does not place K9ZZZ/XY");
}

// The test for control characters reads a piece a word at a time: every byte below 0x20 and
// DEL is shown as \xHH wherever it stands in a piece of any length, and every other byte (a
// blank, "~", a Windows-1250 letter) stays as it is.
TEST(AppendShown, ShowsEveryControlCharacterWhereverItStands) {
    const auto reference = [](std::string_view piece) {
        std::string shown;
        for (const char c : piece) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F) {
                constexpr char kHex[] = "0123456789ABCDEF";
                shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            } else {
                shown += c;
            }
        }
        return shown;
    };
    for (const char byte : {'\x00', '\x09', '\x1f', '\x7f', ' ', '~', '\x80', '\xb3', '\xff'}) {
        for (std::size_t size = 1; size <= 20; ++size) {
            for (std::size_t at = 0; at < size; ++at) {
                std::string piece(size, 'K');
                piece[at] = byte;
                SCOPED_TRACE(testing::Message()
                             << "byte " << static_cast<int>(static_cast<unsigned char>(byte)) << " at " << at
                             << " of " << size);
                std::string shown = "[";
                appendShown(shown, piece);
                EXPECT_EQ(shown, "[" + reference(piece));
                TextBuilder built;
                putShown(built, piece);
                EXPECT_EQ(built.text(), reference(piece));
            }
        }
    }
}

// Words longer than a TextBuilder's room come out whole: a category is the entry's own text.
TEST(ReasonWords, WordsALongCategoryWhole) {
    const std::string category(300, 'C');
    const ReasonWords words(false, category);
    EXPECT_EQ(
        wordsOf(words, with({Reason::Category, Reason::Unplaced}, {.workedCall = "K9ZZZ",
                                                                   .bandOffCategory = ContestBand::Band20m,
                                                                   .modeOffCategory = "PH"})),
        "20m is no band of this entry (" + category + "); PH is no mode of this entry (" + category +
            "); the country file does not place K9ZZZ");
}

// A listing's worth of QSO lines, some after blank lines, with every kind of value: each line
// reads back with its reasons, its words and its listing line, across the blocks the store
// keeps its records in.
TEST(UnscoredQsos, KeepsEveryQsoLineWithItsReasonsAndListingLine) {
    const std::vector<std::string> calls = {"SP5ABC", "DL1ABC", "K1ABC/MM", "QQ9\x01Z"};
    const std::vector<std::string> exchanges = {"", "9 K", "12345", "R"};
    UnscoredQsos store(false, "SO AB MIXED HP");
    const ReasonWords words(false, "SO AB MIXED HP");
    std::vector<std::string> frequencies;
    for (int i = 0; i < 1000; ++i)
        frequencies.push_back(i % 9 == 0 ? "" : std::to_string(10000 + i));
    std::vector<std::string> expected;
    std::vector<std::int64_t> lines;
    std::int64_t line = 0;
    for (int i = 0; i < 1000; ++i) {
        line += i % 37 == 5 ? 3 : 1; // two blank lines now and then
        QsoReasons qso;
        qso.reasons = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : (i * 11) % 64);
        qso.duplicateOf = line - 1 - i % 300;
        qso.workedCall = calls[static_cast<std::size_t>(i) % calls.size()];
        qso.exchange = exchanges[static_cast<std::size_t>(i / 3) % exchanges.size()];
        qso.expected = static_cast<ExpectedExchange>(i % 3);
        qso.lineEndsBeforeExchange = i % 5 == 0;
        if (i % 2 == 0)
            qso.bandOffCategory = static_cast<ContestBand>(i % 6);
        qso.modeOffCategory = i % 4 == 1 || !qso.bandOffCategory ? "PH" : "";
        qso.frequency = frequencies[static_cast<std::size_t>(i)];
        qso.rule = static_cast<NoPointsRule>(1 + i % 4);
        store.add(line, qso);
        expected.push_back(qso.reasons == 0 ? std::string() : wordsOf(words, qso));
        lines.push_back(line);
    }

    ASSERT_EQ(store.qsoLines(), 1000);
    std::int64_t unscored = 0;
    for (std::int64_t q = 0; q < store.qsoLines(); ++q) {
        const auto i = static_cast<std::size_t>(q);
        EXPECT_EQ(store.wordsOf(q, "; "), expected[i]) << "QSO line " << q;
        EXPECT_EQ(store.listingLineOf(q), lines[i]) << "QSO line " << q;
        unscored += expected[i].empty() ? 0 : 1;
    }
    EXPECT_EQ(store.unscored(), unscored);
    std::size_t visited = 0;
    store.forEachUnscored("; ", [&](std::int64_t listingLine, std::string_view said) {
        while (expected[visited].empty())
            ++visited;
        EXPECT_EQ(listingLine, lines[visited]);
        EXPECT_EQ(said, expected[visited]);
        ++visited;
    });
}

TEST(UnscoredQsos, NextWithAReasonWrapsAtTheEnd) {
    UnscoredQsos store;
    for (std::int64_t line = 1; line <= 6; ++line)
        store.add(line,
                  line == 2 || line == 5 ? with({Reason::Duplicate}, {.duplicateOf = 1}) : QsoReasons{});
    EXPECT_EQ(store.count(Reason::Duplicate), 2);
    EXPECT_EQ(store.count(Reason::Exchange), 0);
    EXPECT_EQ(store.nextWith(Reason::Duplicate, -1), 1);
    EXPECT_EQ(store.nextWith(Reason::Duplicate, 1), 4);
    EXPECT_EQ(store.nextWith(Reason::Duplicate, 4), 1);
    EXPECT_EQ(store.nextWith(Reason::Duplicate, 5), 1);
    EXPECT_EQ(store.nextWith(Reason::Exchange, 2), -1);

    UnscoredQsos one;
    one.add(1, with({Reason::Rules}, {.rule = NoPointsRule::BetweenHomeStations}));
    EXPECT_EQ(one.nextWith(Reason::Rules, 0), 0);
}

// A log that fails on one call a hundred thousand times writes the call once, and a number
// for it after that: a QSO line that scores nothing keeps to a few bytes.
TEST(UnscoredQsos, KeepsARepeatedValueOnce) {
    UnscoredQsos store;
    for (std::int64_t line = 1; line <= 100000; ++line)
        store.add(line,
                  with({Reason::Unplaced, Reason::NoBand}, {.workedCall = "QQ9ZZZ", .frequency = "10100"}));
    store.finishAdding();
    EXPECT_LT(store.bytesUsed(), 100000u * 4);
    EXPECT_EQ(store.wordsOf(99999, "; "),
              "frequency \"10100\" is outside the six contest bands (kHz); the country "
              "file does not place QQ9ZZZ");
}

} // namespace
} // namespace quenlo
