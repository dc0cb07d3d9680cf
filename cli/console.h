#pragma once

#include <cstdio>
#include <string_view>

// quenlo-convert's two output streams. Its texts are UTF-8 on Windows (the manifest makes
// UTF-8 the program's code page) and the system's bytes elsewhere; one implementation per
// platform, console_posix.cpp and console_windows.cpp.
namespace quenlo::cli::console {

// Writes `text` to stdout or stderr as it is, with no line-end translation. A Windows
// console gets it through its wide API, so that every letter shows whatever the console's
// code page; a pipe or a file gets the UTF-8 bytes. False when the write failed, with
// errno saying why.
[[nodiscard]] bool write(std::FILE* stream, std::string_view text);

// Whether `stream` is a terminal (a console on Windows), where a progress bar may be drawn.
[[nodiscard]] bool isTerminal(std::FILE* stream);

} // namespace quenlo::cli::console
