# Flags that every target shares, so that one precompiled header serves them all.
add_library(polvera_common INTERFACE)
target_include_directories(polvera_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(polvera_common INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)
target_compile_options(polvera_common INTERFACE -Winvalid-pch)
target_link_libraries(polvera_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(polvera_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(polvera_precompiled PRIVATE polvera_common)
target_precompile_headers(polvera_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# polvera_library(NAME FOLDER): a static library of every source under FOLDER but its main.cpp.
function(polvera_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC polvera_common)
    target_precompile_headers(${name} REUSE_FROM polvera_precompiled)
endfunction()

# polvera_program(NAME SOURCE...)
function(polvera_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE polvera_common)
    target_precompile_headers(${name} REUSE_FROM polvera_precompiled)
endfunction()
