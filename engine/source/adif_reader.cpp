#include "source/adif_reader.h"

#include "contest/contest_bands.h"
#include "platform/io_error.h"
#include "source/listing_line.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// The longest form of any field read is 10 characters; the rest of a longer value is read
// past, only to know whether it is blank.
constexpr std::size_t kKeptValueBytes = 64;
// The most bytes between "<" and ">": a longer tag is no tag.
constexpr std::size_t kLongestTag = 128;
// A length beyond this is past the end of any file.
constexpr std::uint64_t kLongestLength = std::uint64_t{1} << 62;

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalNoCase(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && std::equal(text.begin(), text.end(), upper.begin(),
                                                     [](char a, char b) { return upperCase(a) == b; });
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What a value may put into a listing line: printable ASCII, each other byte as "?". ADIF's
// text form is ASCII; a CR or an LF inside a value would end the line.
char printable(char c) {
    return c >= ' ' && c <= '~' ? c : '?';
}

// A piece of the file as a finding quotes it: printable ASCII as it is, every other byte as
// \xHH, since the file's encoding is not known.
void appendShownBytes(std::string& out, std::string_view piece) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : piece) {
        if (c >= ' ' && c <= '~') {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
}

// The file's bytes one at a time, a buffer at a time, with the number of the line they are
// on: CR LF, CR alone and LF alone each end a line, as in a listing.
class AdifBytes {
public:
    explicit AdifBytes(const std::string& path) : m_path(path), m_buffer(kBufferSize) {
        if (const int code = platform::openForReading(path, m_file))
            throw ioErrorFor(code, m_path);
        try {
            if (const int code = platform::stampOf(m_file, m_stamp))
                throw ioErrorFor(code, m_path);
            skipByteOrderMark();
        } catch (...) { // no destructor runs for a constructor that throws
            (void)platform::closeFile(m_file);
            throw;
        }
    }
    ~AdifBytes() {
        if (m_file != platform::kNoFile)
            (void)platform::closeFile(m_file);
    }
    AdifBytes(const AdifBytes&) = delete;
    AdifBytes& operator=(const AdifBytes&) = delete;

    // The next byte, or -1 at the end of the file.
    int get() {
        if (m_pos == m_end && !fill())
            return -1;
        const char c = m_buffer[m_pos++];
        ++m_taken;
        if (c == '\r' || (c == '\n' && !m_afterCr))
            ++m_line;
        m_afterCr = c == '\r';
        return static_cast<unsigned char>(c);
    }
    int peek() {
        if (m_pos == m_end && !fill())
            return -1;
        return static_cast<unsigned char>(m_buffer[m_pos]);
    }

    // The bytes after those taken, as the file's size was when it was opened: no length is
    // believed beyond them.
    [[nodiscard]] std::uint64_t left() const { return m_stamp.size > m_taken ? m_stamp.size - m_taken : 0; }
    // The line of the next byte.
    [[nodiscard]] std::int64_t line() const { return m_line; }
    [[nodiscard]] const platform::FileStamp& stamp() const { return m_stamp; }

    void requireUnchanged(const platform::FileStamp& checked) const {
        platform::FileStamp now;
        if (const int code = platform::stampOf(m_file, now))
            throw ioErrorFor(code, m_path);
        if (m_stamp != checked || now != checked)
            throw IoError(IoFailure::ListingChanged, FileAction::Read, m_path, IoCause::None);
    }

    void close() {
        if (m_file == platform::kNoFile)
            return;
        if (const int code = platform::closeFile(m_file))
            throw ioErrorFor(code, m_path);
    }

private:
    bool fill() {
        if (m_eof || m_file == platform::kNoFile)
            return false;
        std::size_t got = 0;
        if (const int code = platform::readSome(m_file, m_buffer.data(), m_buffer.size(), got))
            throw ioErrorFor(code, m_path);
        m_pos = 0;
        m_end = got;
        m_eof = got == 0;
        return !m_eof;
    }

    // A UTF-8 byte-order mark first is no data, as in a listing.
    void skipByteOrderMark() {
        constexpr std::string_view kMark = "\xEF\xBB\xBF";
        while (m_end < kMark.size()) {
            std::size_t got = 0;
            if (const int code =
                    platform::readSome(m_file, m_buffer.data() + m_end, m_buffer.size() - m_end, got))
                throw ioErrorFor(code, m_path);
            if (got == 0)
                break;
            m_end += got;
        }
        if (std::string_view(m_buffer.data(), m_end).starts_with(kMark)) {
            m_pos = kMark.size();
            m_taken = kMark.size();
        }
    }

    std::string m_path;
    platform::FileHandle m_file = platform::kNoFile;
    platform::FileStamp m_stamp;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    std::uint64_t m_taken = 0;
    std::int64_t m_line = 1;
    bool m_afterCr = false;
};

// The fields read; every other field is read past.
enum class Field : std::uint8_t {
    Call,
    QsoDate,
    TimeOn,
    Freq,
    Band,
    Mode,
    Submode,
    RstSent,
    RstRcvd,
    Stx,
    StxString,
    SrxString,
    Srx,
    State,
    ContestId,
};
constexpr std::array<std::string_view, 15> kFieldNames = {
    "CALL",     "QSO_DATE", "TIME_ON",    "FREQ",       "BAND", "MODE",  "SUBMODE",    "RST_SENT",
    "RST_RCVD", "STX",      "STX_STRING", "SRX_STRING", "SRX",  "STATE", "CONTEST_ID",
};

std::string_view nameOf(Field field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

std::optional<Field> fieldNamed(std::string_view name) {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (equalNoCase(name, kFieldNames[i]))
            return static_cast<Field>(i);
    }
    return std::nullopt;
}

// A field's value: its first kKeptValueBytes bytes, and whether the rest is blank.
struct FieldValue {
    bool present = false;
    bool restBlank = true;
    std::size_t kept = 0;
    std::array<char, kKeptValueBytes> bytes{};

    // The kept bytes without the blanks, TABs and line ends around them.
    [[nodiscard]] std::string_view text() const {
        std::string_view value(bytes.data(), kept);
        while (!value.empty() && isBlankByte(value.front()))
            value.remove_prefix(1);
        while (!value.empty() && isBlankByte(value.back()))
            value.remove_suffix(1);
        return value;
    }
    // Whether text() is all of the value but blanks.
    [[nodiscard]] bool whole() const { return restBlank; }
    // A value that is not blank, which a record gives for its field.
    [[nodiscard]] bool given() const { return present && (!text().empty() || !restBlank); }
};

// What a tag turned out to be.
enum class TokenKind { Field, EndOfRecord, EndOfHeader, NoTag, PastEnd, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::int64_t line = 0;      // of its "<"
    std::optional<Field> field; // a field that is read (Field)
    std::string tag;            // as written, at most "<", kLongestTag bytes and ">"
    [[nodiscard]] bool cut() const { return tag.size() > kLongestTag + 1 && tag.back() != '>'; }
};

// The file as a run of tags: each field with its value, <EOR>, <EOH>, and what is no tag.
class AdifTokens {
public:
    explicit AdifTokens(AdifBytes& bytes) : m_bytes(bytes) {}

    // The next tag; text before it is nothing. The value of a field that is read is value().
    const Token& next() {
        int c;
        do {
            c = m_bytes.get();
            if (c == -1) {
                m_token.kind = TokenKind::End;
                m_token.line = m_bytes.line();
                return m_token;
            }
        } while (c != '<');
        m_token.line = m_bytes.line();
        m_token.field.reset();
        m_token.tag.assign(1, '<');
        // Up to its ">"; a "<" before it, or the end of the file, leaves it no tag, and the
        // "<" starts the next.
        bool closed = false;
        while (m_token.tag.size() <= kLongestTag + 1) {
            c = m_bytes.peek();
            if (c == -1 || c == '<')
                break;
            m_bytes.get();
            m_token.tag += static_cast<char>(c);
            if (c == '>') {
                closed = true;
                break;
            }
        }
        m_token.kind = closed ? kindOfTag() : TokenKind::NoTag;
        return m_token;
    }

    [[nodiscard]] const FieldValue& value() const { return m_value; }
    [[nodiscard]] const Token& token() const { return m_token; }

private:
    // A name is printable ASCII without the characters that ADIF keeps for its own.
    static bool isName(std::string_view name) {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return c > ' ' && c <= '~' && std::string_view(",:<>{}").find(c) == std::string_view::npos;
        });
    }

    // What the whole tag between "<" and ">" says, its field's value read when it has one.
    TokenKind kindOfTag() {
        const std::string_view body = std::string_view(m_token.tag).substr(1, m_token.tag.size() - 2);
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) {
            if (equalNoCase(body, "EOR"))
                return TokenKind::EndOfRecord;
            if (equalNoCase(body, "EOH"))
                return TokenKind::EndOfHeader;
            return TokenKind::NoTag;
        }
        const std::string_view name = body.substr(0, colon);
        const std::string_view afterName = body.substr(colon + 1);
        // The type after a second colon says nothing that the fields read need.
        const std::string_view lengthText = afterName.substr(0, afterName.find(':'));
        if (!isName(name) || lengthText.empty() || !allDigits(lengthText))
            return TokenKind::NoTag;
        std::uint64_t length = 0;
        for (const char digit : lengthText)
            length = std::min(kLongestLength, length * 10 + static_cast<std::uint64_t>(digit - '0'));
        // Checked before a byte of the value is taken.
        if (length > m_bytes.left())
            return TokenKind::PastEnd;
        m_token.field = fieldNamed(name);
        m_value.present = true;
        m_value.restBlank = true;
        m_value.kept = 0;
        for (std::uint64_t i = 0; i < length; ++i) {
            const int c = m_bytes.get();
            if (c == -1) // the file is shorter than when it was opened
                return TokenKind::PastEnd;
            if (!m_token.field)
                continue;
            if (m_value.kept < m_value.bytes.size())
                m_value.bytes[m_value.kept++] = static_cast<char>(c);
            else if (!isBlankByte(static_cast<char>(c)))
                m_value.restBlank = false;
        }
        return TokenKind::Field;
    }

    AdifBytes& m_bytes;
    Token m_token;
    FieldValue m_value;
};

// One record as read: the fields read, where it starts, and its first tag that is no tag.
struct Record {
    bool open = false; // a tag of it has been read
    bool anyField = false;
    std::int64_t startLine = 0;
    std::array<FieldValue, kFieldNames.size()> fields;
    bool haveNoTag = false;
    std::int64_t noTagLine = 0;
    std::string noTag; // shown as a finding quotes it

    void clear() {
        open = false;
        anyField = false;
        haveNoTag = false;
        for (FieldValue& field : fields)
            field.present = false;
    }
    void begin(std::int64_t line) {
        if (!open)
            startLine = line;
        open = true;
    }
    [[nodiscard]] const FieldValue& operator[](Field field) const {
        return fields[static_cast<std::size_t>(field)];
    }
};

// How the records are told from the header: by finding its <EOH> before the first <EOR>
// (the outline), by reading past the header that the outline found, or with none.
enum class HeaderRule { Find, Skip, None };

// Why reading a record stopped.
enum class RecordEnd {
    Record,       // its <EOR>
    TagPastEnd,   // a tag's length runs past the end: the file is read no further
    Unterminated, // the file ends in it
    End,          // the file ends between records
};

// The file as a run of records.
class AdifRecords {
public:
    AdifRecords(AdifBytes& bytes, HeaderRule rule)
        : m_tokens(bytes), m_rule(rule), m_inHeader(rule == HeaderRule::Skip) {}

    // Reads on to the end of the next record. An <EOR> with no tag before it makes none.
    RecordEnd next() {
        m_record.clear();
        for (;;) {
            const Token& token = m_tokens.next();
            switch (token.kind) {
            case TokenKind::End:
                return m_record.open && !m_inHeader ? RecordEnd::Unterminated : RecordEnd::End;
            case TokenKind::PastEnd:
                return RecordEnd::TagPastEnd;
            case TokenKind::EndOfHeader:
                if (m_inHeader) {
                    m_inHeader = false;
                } else if (m_rule == HeaderRule::Find && !m_recordSeen && !m_headerFound) {
                    // What came before was the header.
                    m_headerFound = true;
                    m_record.clear();
                }
                break;
            case TokenKind::EndOfRecord:
                m_recordSeen = true;
                if (m_record.open && !m_inHeader)
                    return RecordEnd::Record;
                break;
            case TokenKind::NoTag:
                if (m_inHeader)
                    break;
                m_record.begin(token.line);
                if (!m_record.haveNoTag) {
                    m_record.haveNoTag = true;
                    m_record.noTagLine = token.line;
                    m_record.noTag.clear();
                    appendShownBytes(m_record.noTag, token.tag);
                    if (token.cut())
                        m_record.noTag += "...";
                }
                break;
            case TokenKind::Field:
                if (m_inHeader)
                    break;
                m_record.begin(token.line);
                m_record.anyField = true;
                if (token.field)
                    m_record.fields[static_cast<std::size_t>(*token.field)] = m_tokens.value();
                break;
            }
        }
    }

    [[nodiscard]] const Record& record() const { return m_record; }
    // The tag that ran past the end, after TagPastEnd.
    [[nodiscard]] const Token& lastToken() const { return m_tokens.token(); }
    [[nodiscard]] bool headerFound() const { return m_headerFound; }

private:
    AdifTokens m_tokens;
    HeaderRule m_rule;
    bool m_inHeader;
    bool m_recordSeen = false;
    bool m_headerFound = false;
    Record m_record;
};

// A record's mode as the contests tell modes apart.
enum class QsoMode { None, Cw, Phone, Rtty, Other };

QsoMode modeOfText(const FieldValue& value) {
    if (!value.given())
        return QsoMode::None;
    const std::string_view text = value.whole() ? value.text() : std::string_view();
    if (equalNoCase(text, "CW"))
        return QsoMode::Cw;
    for (const std::string_view phone : {"SSB", "USB", "LSB", "AM", "FM"}) {
        if (equalNoCase(text, phone))
            return QsoMode::Phone;
    }
    if (equalNoCase(text, "RTTY"))
        return QsoMode::Rtty;
    return QsoMode::Other;
}

// MODE, else SUBMODE: a MODE that is none of the contests' may name one in its SUBMODE.
QsoMode modeOf(const Record& record) {
    const QsoMode mode = modeOfText(record[Field::Mode]);
    if (mode != QsoMode::None && mode != QsoMode::Other)
        return mode;
    const QsoMode submode = modeOfText(record[Field::Submode]);
    if (submode != QsoMode::None && submode != QsoMode::Other)
        return submode;
    return mode == QsoMode::Other || submode == QsoMode::Other ? QsoMode::Other : QsoMode::None;
}

bool isContestId(const FieldValue& value, bool rtty) {
    if (!value.given() || !value.whole())
        return false;
    constexpr std::array<std::string_view, 3> kCwSsb = {"SPDXCONTEST", "SPDX", "SP-DX"};
    constexpr std::array<std::string_view, 3> kRtty = {"SP-DX-RTTY", "SPDX-RTTY", "SPDXRTTY"};
    for (const std::string_view id : rtty ? kRtty : kCwSsb) {
        if (equalNoCase(value.text(), id))
            return true;
    }
    return false;
}

// What becomes of a record.
enum class Verdict {
    Kept,
    OtherContest, // left out, counted
    OtherMode,    // left out, counted
    NoCall,       // left out with a finding
    NoField,      // no field at all: nothing to say
};

Verdict judge(const Record& record, bool byContest, bool rtty) {
    if (!record.anyField)
        return Verdict::NoField;
    if (byContest && !isContestId(record[Field::ContestId], rtty))
        return Verdict::OtherContest;
    const QsoMode mode = modeOf(record);
    const bool contestsMode = mode == QsoMode::None ||
                              (rtty ? mode == QsoMode::Rtty : mode == QsoMode::Cw || mode == QsoMode::Phone);
    if (!contestsMode)
        return Verdict::OtherMode;
    if (!record[Field::Call].given())
        return Verdict::NoCall;
    return Verdict::Kept;
}

// The kHz of a FREQ in MHz, whole kHz and the rest dropped (7.0125 is 7012), read digit by
// digit: a binary float makes 7.185 into 7184.999. ADIF's number: digits with at most one
// decimal point. Nothing for any other text, or for 100 MHz and more, which the frequency's
// five columns cannot hold.
std::optional<int> kHzOfMegahertz(std::string_view text) {
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    if (whole.size() > 2)
        return std::nullopt;
    int kHz = 0;
    for (const char digit : whole)
        kHz = kHz * 10 + (digit - '0');
    for (std::size_t i = 0; i < 3; ++i)
        kHz = kHz * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return kHz;
}

struct BandEdge {
    std::string_view name; // as ADIF names it, in upper case
    int lowKHz;
};

// The lower edges of ADIF's bands below 100 MHz: the contest's six, and the others, so that a
// QSO on 30m is said to be outside the contest's bands in the check's words, with its
// frequency. A band from 100 MHz up does not fit the frequency's five columns.
constexpr std::array<BandEdge, 17> kBandEdges = {{
    {"2190M", 135},
    {"630M", 472},
    {"560M", 501},
    {"160M", 1800},
    {"80M", 3500},
    {"60M", 5060},
    {"40M", 7000},
    {"30M", 10100},
    {"20M", 14000},
    {"17M", 18068},
    {"15M", 21000},
    {"12M", 24890},
    {"10M", 28000},
    {"8M", 40000},
    {"6M", 50000},
    {"5M", 54000},
    {"4M", 70000},
}};

// The contest's six bands start where its own table says.
static_assert([] {
    for (const ContestBandInfo& info : kContestBands) {
        const std::string_view metres = info.name.substr(0, info.name.size() - 1); // "160" of "160m"
        if (std::none_of(kBandEdges.begin(), kBandEdges.end(), [&](const BandEdge& edge) {
                return edge.lowKHz == info.lowKHz && edge.name.substr(0, edge.name.size() - 1) == metres;
            }))
            return false;
    }
    return true;
}());

std::optional<int> kHzOfBand(std::string_view band) {
    for (const BandEdge& edge : kBandEdges) {
        if (equalNoCase(band, edge.name))
            return edge.lowKHz;
    }
    return std::nullopt;
}

// What a first reading of the whole file tells before its first record is handed on.
struct Outline {
    bool header = false;            // an <EOH> before the first <EOR>
    bool contestIdGiven = false;    // some record carries a CONTEST_ID
    std::int64_t keptOfContest = 0; // the records kept when only the entry's contest's count
    std::int64_t keptOfAll = 0;     // the records kept when every record's contest counts
    platform::FileStamp stamp;
};

Outline outlineOf(const std::string& path, bool rtty) {
    Outline outline;
    AdifBytes bytes(path);
    AdifRecords records(bytes, HeaderRule::Find);
    while (records.next() == RecordEnd::Record) {
        const Record& record = records.record();
        outline.contestIdGiven = outline.contestIdGiven || record[Field::ContestId].given();
        outline.keptOfContest += judge(record, true, rtty) == Verdict::Kept ? 1 : 0;
        outline.keptOfAll += judge(record, false, rtty) == Verdict::Kept ? 1 : 0;
    }
    outline.header = records.headerFound();
    outline.stamp = bytes.stamp();
    bytes.close();
    return outline;
}

} // namespace

struct AdifReader::State {
    State(const std::string& path, ModeChoice mode)
        : rtty(mode == ModeChoice::RTTY), outline(outlineOf(path, rtty)), bytes(path),
          records(bytes, outline.header ? HeaderRule::Skip : HeaderRule::None) {
        // The outline must be of the bytes that are read.
        if (bytes.stamp() != outline.stamp)
            throw IoError(IoFailure::ListingChanged, FileAction::Read, path, IoCause::None);
    }

    [[nodiscard]] std::int64_t kept() const {
        return outline.contestIdGiven ? outline.keptOfContest : outline.keptOfAll;
    }

    // Reads on to the next kept record and forms its line, handing `report` what it finds
    // on the way; false at the end of the file.
    bool advance(const FindingHandler& report);
    void formLine(const Record& record, const FindingHandler& report);
    // The report of `field` for the line, or `missing` when the record gives none.
    std::string_view reportOf(const Record& record, Field field, std::string_view missing,
                              const FindingHandler& report);

    // Fills the reused finding; the message starts empty.
    Finding& start(FindingKind kind, std::int64_t line);
    // FIELD "VALUE" and `tail`, at the record's start.
    void reportField(FindingKind kind, const Record& record, Field field, std::string_view tail,
                     const FindingHandler& report);
    void reportMissing(const Record& record, Field field, const FindingHandler& report);
    void reportNoTag(const Record& record, const FindingHandler& report);
    void reportLeftOut(const FindingHandler& report);

    bool rtty;
    Outline outline;
    AdifBytes bytes;
    AdifRecords records;
    std::int64_t handed = 0;
    bool ended = false;
    bool finished = false;
    std::int64_t lineNumber = 0;
    std::int64_t ofOtherContests = 0;
    std::int64_t ofOtherModes = 0;
    std::int64_t firstLeftOutLine = 0;
    Finding finding;
    std::string line;
    // The values of the line that are not the record's own bytes; the others view the record.
    std::string frequency;
    std::string date;
    std::string call;
    std::string exchange;
};

Finding& AdifReader::State::start(FindingKind kind, std::int64_t at) {
    finding.line = at;
    finding.kind = kind;
    finding.message.clear();
    finding.value.clear();
    finding.call.clear();
    finding.count = 0;
    finding.category.clear();
    finding.field.clear();
    finding.modeCount = 0;
    return finding;
}

void AdifReader::State::reportField(FindingKind kind, const Record& record, Field field,
                                    std::string_view tail, const FindingHandler& report) {
    Finding& found = start(kind, record.startLine);
    const FieldValue& value = record[field];
    found.field = nameOf(field);
    appendShownBytes(found.value, value.text());
    if (!value.whole())
        found.value += "...";
    found.message = found.field;
    found.message += " \"";
    found.message += found.value;
    found.message += '"';
    found.message += tail;
    report(found);
}

void AdifReader::State::reportMissing(const Record& record, Field field, const FindingHandler& report) {
    Finding& found = start(FindingKind::AdifNoField, record.startLine);
    found.field = nameOf(field);
    found.message = "record has no ";
    found.message += found.field;
    report(found);
}

void AdifReader::State::reportNoTag(const Record& record, const FindingHandler& report) {
    if (!record.haveNoTag)
        return;
    Finding& found = start(FindingKind::AdifNoTag, record.noTagLine);
    found.value = record.noTag;
    found.message = '"' + found.value + "\" is no ADIF tag";
    report(found);
}

void AdifReader::State::reportLeftOut(const FindingHandler& report) {
    const std::int64_t total = ofOtherContests + ofOtherModes;
    if (total == 0)
        return;
    Finding& found = start(FindingKind::AdifRecordsLeftOut, firstLeftOutLine);
    found.count = total;
    found.modeCount = ofOtherModes;
    const std::string count = std::to_string(total);
    if (ofOtherModes == 0)
        found.message = count + (total == 1 ? " record of another contest left out"
                                            : " records of other contests left out");
    else if (ofOtherContests == 0)
        found.message = count + (total == 1 ? " record of a mode the contest does not have left out"
                                            : " records of modes the contest does not have left out");
    else
        found.message = count + " records left out: " + std::to_string(ofOtherContests) +
                        " of other contests, " + std::to_string(ofOtherModes) +
                        " of modes the contest does not have";
    report(found);
}

std::string_view AdifReader::State::reportOf(const Record& record, Field field, std::string_view missing,
                                             const FindingHandler& report) {
    const FieldValue& value = record[field];
    if (!value.given())
        return missing;
    const std::string_view text = value.text();
    if (value.whole() && (text.size() == 2 || text.size() == 3) && allDigits(text))
        return text;
    reportField(FindingKind::AdifBadReport, record, field, " is not a report of two or three digits", report);
    return kUnreadValue;
}

void AdifReader::State::formLine(const Record& record, const FindingHandler& report) {
    ListingLine qso;

    const FieldValue& freq = record[Field::Freq];
    const FieldValue& band = record[Field::Band];
    std::optional<int> kHz;
    if (freq.given()) {
        kHz = freq.whole() ? kHzOfMegahertz(freq.text()) : std::nullopt;
        if (!kHz)
            reportField(FindingKind::AdifBadFrequency, record, Field::Freq,
                        " is not a number of MHz below 100", report);
    }
    if (!kHz && band.given()) {
        kHz = band.whole() ? kHzOfBand(band.text()) : std::nullopt;
        if (!kHz)
            reportField(FindingKind::AdifBadBand, record, Field::Band, " is no band below 100 MHz", report);
    }
    if (!freq.given() && !band.given()) {
        Finding& found = start(FindingKind::AdifNoFrequency, record.startLine);
        found.message = "record has neither FREQ nor BAND";
        report(found);
    }
    frequency = kHz ? std::to_string(*kHz) : std::string(kUnreadValue);
    qso.frequency = frequency;

    const FieldValue& qsoDate = record[Field::QsoDate];
    const std::string_view dateText = qsoDate.text();
    date = std::string(kUnreadValue);
    if (!qsoDate.given()) {
        reportMissing(record, Field::QsoDate, report);
    } else if (qsoDate.whole() && dateText.size() == 8 && allDigits(dateText)) {
        date.assign(dateText.substr(0, 4));
        date += '-';
        date += dateText.substr(4, 2);
        date += '-';
        date += dateText.substr(6, 2);
    } else {
        reportField(FindingKind::AdifBadDate, record, Field::QsoDate, " is not in YYYYMMDD form", report);
    }
    qso.date = date;

    const FieldValue& timeOn = record[Field::TimeOn];
    const std::string_view timeText = timeOn.text();
    qso.time = kUnreadValue;
    if (!timeOn.given())
        reportMissing(record, Field::TimeOn, report);
    else if (timeOn.whole() && (timeText.size() == 4 || timeText.size() == 6) && allDigits(timeText))
        qso.time = timeText.substr(0, 4);
    else
        reportField(FindingKind::AdifBadTime, record, Field::TimeOn, " is not in HHMM or HHMMSS form",
                    report);

    const QsoMode mode = modeOf(record);
    if (mode == QsoMode::None)
        reportMissing(record, Field::Mode, report);
    qso.modeToken = mode == QsoMode::Cw      ? kCwToken
                    : mode == QsoMode::Phone ? kPhoneToken
                    : mode == QsoMode::Rtty  ? kRttyToken
                                             : std::string_view();

    static_assert(kSerialColumns.width() == 6, "the message names it");
    for (const Field field : {Field::Stx, Field::StxString}) {
        const FieldValue& value = record[field];
        if (!value.given())
            continue;
        const std::string_view text = value.text();
        if (value.whole() && text.size() <= kSerialColumns.width() &&
            std::all_of(text.begin(), text.end(), isLetterOrDigit)) {
            qso.serial = text;
            break;
        }
        reportField(FindingKind::AdifBadSerial, record, field,
                    " is not a serial number of 1 to 6 letters and digits", report);
    }

    const std::string_view defaultReport = mode == QsoMode::Phone ? "59" : "599";
    qso.rstSent = reportOf(record, Field::RstSent, defaultReport, report);
    qso.rstReceived = reportOf(record, Field::RstRcvd, defaultReport, report);

    static_assert(kReceivedExchangeColumns.width() == 5, "the message names it");
    exchange.clear();
    bool tooLong = false;
    for (const Field field : {Field::SrxString, Field::Srx, Field::State}) {
        const FieldValue& value = record[field];
        if (!value.given())
            continue;
        const std::string_view text = value.text();
        if (value.whole() && text.size() <= kReceivedExchangeColumns.width()) {
            std::transform(text.begin(), text.end(), std::back_inserter(exchange), printable);
            break;
        }
        reportField(FindingKind::AdifLongExchange, record, field, " has more than 5 characters", report);
        tooLong = true;
    }
    if (exchange.empty() && tooLong)
        exchange = std::string(kUnreadValue);
    qso.exchange = exchange;

    // The check reports a call of 14 characters or more, which runs into the report.
    const std::string_view callText = record[Field::Call].text().substr(0, kWorkedCallColumns.width());
    call.clear();
    std::transform(callText.begin(), callText.end(), std::back_inserter(call), printable);
    qso.workedCall = call;

    qso.writeInto(line);
}

bool AdifReader::State::advance(const FindingHandler& report) {
    while (!ended) {
        const RecordEnd end = records.next();
        const Record& record = records.record();
        switch (end) {
        case RecordEnd::Record: {
            const Verdict verdict = judge(record, outline.contestIdGiven, rtty);
            switch (verdict) {
            case Verdict::Kept:
                formLine(record, report);
                reportNoTag(record, report);
                lineNumber = record.startLine;
                return true;
            case Verdict::OtherContest:
            case Verdict::OtherMode:
                ++(verdict == Verdict::OtherContest ? ofOtherContests : ofOtherModes);
                if (firstLeftOutLine == 0)
                    firstLeftOutLine = record.startLine;
                break;
            case Verdict::NoCall: {
                Finding& found = start(FindingKind::AdifNoCall, record.startLine);
                found.field = nameOf(Field::Call);
                found.message = "record has no CALL: it is left out";
                report(found);
                break;
            }
            case Verdict::NoField:
                break;
            }
            reportNoTag(record, report);
            break;
        }
        case RecordEnd::TagPastEnd: {
            reportNoTag(record, report);
            const Token& tag = records.lastToken();
            Finding& found = start(FindingKind::AdifTagPastEnd, tag.line);
            appendShownBytes(found.value, tag.tag);
            found.message = "tag \"" + found.value + "\" runs past the end of the file";
            report(found);
            ended = true;
            break;
        }
        case RecordEnd::Unterminated:
            if (record.anyField) {
                Finding& found = start(FindingKind::AdifRecordWithoutEor, record.startLine);
                found.message = "record has no <EOR> before the end of the file: it is left out";
                report(found);
            }
            reportNoTag(record, report);
            ended = true;
            break;
        case RecordEnd::End:
            ended = true;
            break;
        }
    }
    lineNumber = std::max(lineNumber, bytes.line());
    return false;
}

AdifReader::AdifReader(const std::string& path, ModeChoice mode)
    : m_state(std::make_unique<State>(path, mode)) {}

AdifReader::~AdifReader() = default;

SourceLine AdifReader::readLine(const FindingHandler& report) {
    State& state = *m_state;
    if (!atEnd() && state.advance(report)) {
        ++state.handed;
        return SourceLine::whole(state.line);
    }
    state.line.clear();
    state.lineNumber = std::max(state.lineNumber, state.bytes.line());
    return SourceLine::whole(state.line);
}

bool AdifReader::atEnd() const {
    return m_state->ended || m_state->handed >= m_state->kept();
}

std::int64_t AdifReader::lineNumber() const {
    return m_state->lineNumber;
}

std::int64_t AdifReader::keptRecords() const {
    return m_state->kept();
}

void AdifReader::finish(const FindingHandler& report) {
    State& state = *m_state;
    if (state.finished)
        return;
    state.finished = true;
    // A kept record past the outline's count is of another file, which requireUnchanged tells.
    while (state.advance(report)) {
    }
    state.reportLeftOut(report);
}

const platform::FileStamp& AdifReader::stamp() const {
    return m_state->bytes.stamp();
}

void AdifReader::requireUnchanged(const platform::FileStamp& checked) const {
    m_state->bytes.requireUnchanged(checked);
}

void AdifReader::close() {
    m_state->bytes.close();
}

} // namespace quenlo
