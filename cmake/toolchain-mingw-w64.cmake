# Cross-compiling for 64-bit Windows with Debian's mingw-w64. Qt needs the POSIX-threads
# flavour of the compilers (std::thread, std::mutex), so the -posix ones are named.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# Windows 10 and later.
set(CMAKE_SYSTEM_VERSION 10.0)

set(QUENLO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUENLO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUENLO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUENLO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the Windows sysroot (and from the Qt prefix the caller
# adds to CMAKE_PREFIX_PATH); programs run during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${QUENLO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Prefixes built for Windows outside the sysroot (Qt, GoogleTest), given as
# CMAKE_PREFIX_PATH, must count as roots too, or the ONLY modes above would look for them
# under the sysroot.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
