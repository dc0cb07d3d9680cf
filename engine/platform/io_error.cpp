/*
 * Turns failure codes and known failure kinds into the IoError that callers throw. A system code
 * passes through ioErrorFor, which has the platform layer classify it and supply the system's
 * words; the constructor then composes the description and the detail line. Failures found by the
 * engine itself go straight to a constructor. The parts stay stored beside the composed English,
 * so the same failure can be told again from them.
 */
#include "platform/io_error.h"

#include "platform/platform_files.h"

#include <utility>

namespace quenlo {
namespace {

// `code` matters to SystemError alone: 28 gives "I/O error 28". Described has no text here,
// because its wording comes in through the constructor that takes a description.
std::string descriptionOf(IoFailure failure, int code) {
    switch (failure) {
    case IoFailure::FileNotFound:
        return "File not found";
    case IoFailure::InvalidFilename:
        return "Invalid filename";
    case IoFailure::TooManyOpenFiles:
        return "Too many open files";
    case IoFailure::AccessDenied:
        return "File access denied";
    case IoFailure::SystemError:
        return "I/O error " + std::to_string(code);
    case IoFailure::InvalidCountryFile:
        return "Invalid country file";
    case IoFailure::OutputIsTheListing:
        return "Output file would replace the source file";
    case IoFailure::ListingChanged:
        return kListingChanged;
    case IoFailure::AdxSource:
        return "ADX files cannot be read: export the log as ADIF (.adi)";
    case IoFailure::Described:
        break;
    }
    return {};
}

std::string reasonOf(IoCause cause, const std::string& systemWords, std::uint64_t size) {
    switch (cause) {
    case IoCause::SystemWords:
        return systemWords;
    case IoCause::NotRegularFile:
        return "not a regular file";
    case IoCause::NulInName:
        return "the name holds a NUL character";
    case IoCause::IsTheListing:
        return "it is the listing itself";
    case IoCause::NoCountryFileLine:
        return "no line in the country-file format";
    case IoCause::CountryFileTooBig:
        return std::to_string(size) + " bytes, more than a country file holds";
    case IoCause::IsAdx:
        return "it is ADX, the XML form of ADIF";
    case IoCause::None:
    case IoCause::Described:
        break;
    }
    return {};
}

// `path` has to be the one the system refused: on POSIX, ENOENT is sorted into a missing file or a
// missing folder by looking at the folder of this path.
IoFailure failureOf(int code, const std::string& path) {
    switch (platform::kindOfFailure(code, path)) {
    case platform::FailureKind::FileNotFound:
        return IoFailure::FileNotFound;
    case platform::FailureKind::InvalidFilename:
        return IoFailure::InvalidFilename;
    case platform::FailureKind::TooManyOpenFiles:
        return IoFailure::TooManyOpenFiles;
    case platform::FailureKind::AccessDenied:
        return IoFailure::AccessDenied;
    case platform::FailureKind::Other:
        break;
    }
    return IoFailure::SystemError;
}

} // namespace

// m_cause is declared before m_detail, so detail.empty() is read before the move empties `detail`.
IoError::IoError(const std::string& description, std::string detail)
    : std::runtime_error(description), m_cause(detail.empty() ? IoCause::None : IoCause::Described),
      m_detail(std::move(detail)) {}

IoError::IoError(IoFailure failure, FileAction action, std::string path, IoCause cause, int code,
                 std::string systemWords, std::uint64_t size)
    : std::runtime_error(descriptionOf(failure, code)), m_failure(failure), m_code(code), m_action(action),
      m_path(std::move(path)), m_cause(cause), m_systemWords(std::move(systemWords)), m_size(size) {
    // Built from the members, since `path` and `systemWords` have been moved from by now.
    if (m_cause != IoCause::None)
        m_detail = (action == FileAction::Read ? "Could not read " : "Could not write ") + m_path + ": " +
                   reasonOf(m_cause, m_systemWords, m_size);
}

// The detail line is copied as it stands, but the system code is not: code() returns 0 here.
IoError::IoError(IoFailure failure, const IoError& cause)
    : std::runtime_error(descriptionOf(failure, 0)), m_failure(failure), m_action(cause.m_action),
      m_path(cause.m_path), m_cause(cause.m_cause), m_systemWords(cause.m_systemWords), m_size(cause.m_size),
      m_detail(cause.m_detail) {}

IoError ioErrorFor(int errorNumber, const std::string& path, FileAction action,
                   const std::string& namedPath) {
    // kNotRegularFile is no system code, so it gets a cause of its own and no system words; its
    // description is still "File access denied".
    const bool notRegular = errorNumber == platform::kNotRegularFile;
    return IoError(failureOf(errorNumber, path), action, namedPath.empty() ? path : namedPath,
                   notRegular ? IoCause::NotRegularFile : IoCause::SystemWords, errorNumber,
                   notRegular ? std::string() : platform::systemWords(errorNumber));
}

// Searches the whole string, where c_str() would end at the first NUL, so it belongs before any
// platform call on the path.
void requireRepresentablePath(const std::string& path, FileAction action) {
    if (path.find('\0') != std::string::npos)
        throw IoError(IoFailure::InvalidFilename, action, path, IoCause::NulInName);
}

} // namespace quenlo
