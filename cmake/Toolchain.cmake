# Language level, warnings, sanitizers and the few functions that every folder uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # the JNI host is a shared library
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}) # programs find assets/ beside themselves
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(JINHUA_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# -Wno-restrict: GCC 12 reports overlaps that are not there inside std::string's operator+.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Linked by everything that ships or is tested; the art programs only run during the build and go without.
add_library(jinhua_sanitize INTERFACE)
if(JINHUA_SANITIZE)
    target_compile_options(jinhua_sanitize INTERFACE -fsanitize=${JINHUA_SANITIZE} -fno-sanitize-recover=all
                                                     -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(jinhua_sanitize INTERFACE -fsanitize=${JINHUA_SANITIZE})
endif()

# jinhua_sources(<variable> <folder>...): every .cpp file below the folders.
function(jinhua_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
