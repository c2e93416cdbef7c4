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

# polvera_sources(RESULT FOLDER): every source under FOLDER but its main.cpp, joined into one translation unit for each
# folder, which makes a clean build about three times quicker. The price: names that are local to a source must be
# unique within its folder. CMake's own unity builds write absolute paths, which the compiler cache cannot share.
function(polvera_sources result root)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(RELATIVE_PATH way_back ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(units "")
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(REPLACE "/" "." unit "${folder}.cpp")
        list(APPEND units ${unit})
        string(APPEND text_${unit} "#include \"${way_back}/${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${unit} CONTENT "${text_${unit}}")
    endforeach()
    list(TRANSFORM units PREPEND ${CMAKE_CURRENT_BINARY_DIR}/)
    set(${result} ${units} PARENT_SCOPE)
endfunction()

# polvera_library(NAME FOLDER)
function(polvera_library name folder)
    polvera_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC polvera_common)
    target_precompile_headers(${name} REUSE_FROM polvera_precompiled)
endfunction()

# polvera_program(NAME MAIN): a main.cpp only reads the command line, which is slow to optimise and not worth it.
function(polvera_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE polvera_common CLI11::CLI11)
    target_compile_options(${name} PRIVATE -O0 -fno-sanitize=all)
endfunction()
