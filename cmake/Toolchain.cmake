# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The settings let checkouts in different folders share one cache, precompiled header included.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fpch-preprocess -pipe)
# GCC 12 raises these falsely inside std::string, std::vector and std::optional once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
# The code gets pages of its own, so that the read-only part after relocation starts on a page that is mapped: without
# it, this linker can lay a program out that the loader refuses to start, when its code ends just short of a page and
# thread-local storage follows.
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,-z,separate-code)
