set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Fused multiply-adds would make a race differ from one processor to the next.
add_compile_options(-ffp-contract=off -g1 -pipe)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Definition structs are filled with designated initialisers that leave the defaults out.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 reports overlaps that do not exist inside std::string's concatenation.
add_compile_options(-Wno-restrict)
# It takes every source of a joint translation unit for a header.
add_compile_options(-Wno-subobject-linkage)

if(POLVERA_SANITIZE)
    add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # These checks double the build time, and the address sanitizer stops at nearly all that they would find.
    add_compile_options(-fno-sanitize=null,alignment,object-size,pointer-overflow,vptr)
    add_compile_options(-Wno-maybe-uninitialized) # unreliable on instrumented code
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are made relative, so that checkouts in different folders share what has been compiled.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
