#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quenlo {

// Why a conversion stops when the listing is no longer the one that its check read: the log
// would be written from other bytes than those checked and scored.
inline constexpr char kListingChanged[] =
    "The listing changed while Quenlo was checking it: press Convert again";

// What the program was doing with the file when the system refused.
enum class FileAction {
    Read,  // opening, reading or closing a file it reads
    Write, // creating, writing, flushing or moving into place a file it writes
};

// What failed: each names the description the operator sees.
enum class IoFailure {
    FileNotFound,       // "File not found"
    InvalidFilename,    // "Invalid filename"
    TooManyOpenFiles,   // "Too many open files"
    AccessDenied,       // "File access denied"
    SystemError,        // "I/O error N", N the system's code
    InvalidCountryFile, // "Invalid country file"
    OutputIsTheListing, // "Output file would replace the source file"
    ListingChanged,     // kListingChanged (line_reader.h)
    AdxSource,          // "ADX files cannot be read: export the log as ADIF (.adi)"
    Described,          // a description of the thrower's own, in the operator's language already
};

// Why, as the detail line says it after "Could not read PATH: " (or write).
enum class IoCause {
    None,              // there is no detail line
    SystemWords,       // the system's own words for its code
    NotRegularFile,    // "not a regular file": a folder, a pipe, a device
    NulInName,         // "the name holds a NUL character"
    IsTheListing,      // "it is the listing itself"
    NoCountryFileLine, // "no line in the country-file format"
    CountryFileTooBig, // "N bytes, more than a country file holds", N its size
    IsAdx,             // "it is ADX, the XML form of ADIF"
    Described,         // a detail line of the thrower's own, in the operator's language already
};

// The one exception of the engine: a file operation that the system refused. what() is
// the description shown to the operator ("File not found", "File access denied", ...);
// detail() says which file and why, in plain words ("Could not write /home/op/sq0qqq.cbr:
// No space left on device"), or is empty. Both are English; the parts they are made of say
// the same for any other language: what failed, what the program was doing with which file,
// and why.
class IoError : public std::runtime_error {
public:
    // A failure in the thrower's own words (IoFailure::Described), with the detail line,
    // when not empty, in its own words too.
    explicit IoError(const std::string& description, std::string detail = {});

    // A failure Quenlo knows, on `path` (the platform's own bytes): the description of
    // `failure` (`code` the system's, for SystemError) and, unless `cause` is None, the
    // detail line of `action`, `path` and `cause` (`systemWords` for SystemWords, `size` for
    // CountryFileTooBig).
    IoError(IoFailure failure, FileAction action, std::string path, IoCause cause, int code = 0,
            std::string systemWords = {}, std::uint64_t size = 0);

    // `failure`'s description, with the detail line of `cause`: the file and the reason it
    // gives, which a failure behind this one found.
    IoError(IoFailure failure, const IoError& cause);

    [[nodiscard]] const std::string& detail() const noexcept { return m_detail; }
    [[nodiscard]] IoFailure failure() const noexcept { return m_failure; }
    [[nodiscard]] int code() const noexcept { return m_code; }
    [[nodiscard]] FileAction action() const noexcept { return m_action; }
    [[nodiscard]] const std::string& path() const noexcept { return m_path; }
    [[nodiscard]] IoCause cause() const noexcept { return m_cause; }
    [[nodiscard]] const std::string& systemWords() const noexcept { return m_systemWords; }
    [[nodiscard]] std::uint64_t size() const noexcept { return m_size; }

private:
    IoFailure m_failure = IoFailure::Described;
    int m_code = 0;
    FileAction m_action = FileAction::Read;
    std::string m_path;
    IoCause m_cause = IoCause::None;
    std::string m_systemWords;
    std::uint64_t m_size = 0;
    std::string m_detail;
};

// Turns a system error number from an open, read, write, close or rename of `path` (errno
// on POSIX, the code of GetLastError on Windows) into the IoError the operator sees:
//   POSIX                 Windows
//   ENOENT                ERROR_FILE_NOT_FOUND     "File not found" (on POSIX "Invalid
//                                                  filename" when a folder of the path is
//                                                  missing)
//   ENOTDIR               ERROR_PATH_NOT_FOUND, ERROR_INVALID_NAME   "Invalid filename"
//   EMFILE/ENFILE         ERROR_TOO_MANY_OPEN_FILES                  "Too many open files"
//   EACCES/EPERM/EROFS    ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION,
//                         ERROR_LOCK_VIOLATION, ERROR_WRITE_PROTECT  "File access denied"
//   anything else "I/O error N" with the number (a full disk is "I/O error 28" on Linux
//   and "I/O error 112" on Windows).
// Its detail is "Could not read " or "Could not write ", then `namedPath` (`path` when
// empty: a temporary file stands in for the file it becomes), ": " and the system's words
// for the error (for platform::kNotRegularFile, "not a regular file").
[[nodiscard]] IoError ioErrorFor(int errorNumber, const std::string& path,
                                 FileAction action = FileAction::Read, const std::string& namedPath = {});

// Throws IoError "Invalid filename" for a path that holds a NUL byte: the system would take
// it for the shorter path before the NUL. `action` says which verb the detail line uses.
void requireRepresentablePath(const std::string& path, FileAction action);

} // namespace quenlo
