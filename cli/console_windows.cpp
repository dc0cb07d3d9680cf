#include "console.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace quenlo::cli::console {
namespace {

HANDLE handleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

bool isConsole(std::FILE* stream) {
    DWORD mode = 0;
    return GetConsoleMode(handleOf(stream), &mode) != 0;
}

// Once, before the first write: the C library's text mode would turn every "\n" into
// "\r\n", so a script would get other bytes than on Linux; and a console is asked to
// understand the escape sequence that clears the progress bar's line.
void setUpOnce() {
    static const bool done = [] {
        for (std::FILE* stream : {stdout, stderr}) {
            _setmode(_fileno(stream), _O_BINARY);
            DWORD mode = 0;
            if (GetConsoleMode(handleOf(stream), &mode))
                SetConsoleMode(handleOf(stream), mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
        }
        return true;
    }();
    (void)done;
}

} // namespace

bool write(std::FILE* stream, std::string_view text) {
    setUpOnce();
    if (!isConsole(stream))
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fflush(stream) != 0)
        return false;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    const HANDLE console = handleOf(stream);
    const wchar_t* data = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, data, left, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool isTerminal(std::FILE* stream) {
    setUpOnce();
    return isConsole(stream);
}

} // namespace quenlo::cli::console
