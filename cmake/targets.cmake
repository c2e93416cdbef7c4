# Flags that every target shares, so that one precompiled header serves them all.
add_library(polvera_common INTERFACE)
target_include_directories(polvera_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(polvera_common INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)
target_compile_options(polvera_common INTERFACE -Winvalid-pch)
target_link_libraries(polvera_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# Library headers that nearly every source needs. Sources still include what they use.
set(POLVERA_COMMON_HEADERS
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp> <algorithm> <array> <chrono>
    <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numbers> <optional> <ranges> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <set> <deque> <bitset>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(polvera_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(polvera_precompiled PRIVATE polvera_common)
target_precompile_headers(polvera_precompiled PRIVATE ${POLVERA_COMMON_HEADERS})

# polvera_compile_by_folder(TARGET): each folder becomes one translation unit, which makes a clean build about three
# times quicker. The price: names that are local to a source must be unique within its folder.
function(polvera_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# polvera_library(NAME FOLDER): a static library of every source under FOLDER but its main.cpp.
function(polvera_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC polvera_common)
    target_precompile_headers(${name} REUSE_FROM polvera_precompiled)
    polvera_compile_by_folder(${name})
endfunction()

# polvera_program(NAME MAIN): a main.cpp only reads the command line, which is slow to optimise and not worth it.
function(polvera_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE polvera_common CLI11::CLI11)
    target_compile_options(${name} PRIVATE -O0 -fno-sanitize=all)
endfunction()
