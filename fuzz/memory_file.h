#pragma once

// A file in memory, opened again by name for every input: no disk in the fuzz loop.

#include "fuzz_check.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace quenlo::fuzz {

class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("source", 0)), m_path("/proc/self/fd/" + std::to_string(m_fd)) {
        check(m_fd >= 0, "memfd_create works");
    }
    // The path of the file, which now holds `bytes`.
    const std::string& hold(const std::string& bytes) {
        check(ftruncate(m_fd, 0) == 0, "truncate the file");
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            check(n > 0, "write the file");
            done += static_cast<std::size_t>(n);
        }
        return m_path;
    }

private:
    int m_fd;
    std::string m_path;
};

} // namespace quenlo::fuzz
