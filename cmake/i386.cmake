# A 32-bit x86 build on an x86-64 Debian with g++-multilib: the compiler's -m32, and the
# processor named as an i386 build daemon's uname would name it, so the build takes the same
# paths as there. Libraries beyond the C++ runtime are not there in 32 bits (the i386 preset
# builds its own GoogleTest; Boost, header-only, is the exception below).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
# Boost is header-only here, so the CMake package of the host's multiarch folder serves a
# 32-bit build as well.
list(APPEND CMAKE_PREFIX_PATH /usr/lib/x86_64-linux-gnu/cmake)
