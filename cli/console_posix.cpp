/*
 * Writes through stdio's buffer and detects terminals by file descriptor.
 */
#include "console.h"

#include <unistd.h>

namespace quenlo::cli::console {

bool write(std::FILE* stream, std::string_view text) {
    // True may mean only buffered: a later flush can still fail.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool isTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream)) == 1;
}

} // namespace quenlo::cli::console
