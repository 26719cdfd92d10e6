# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs lie beside the baked assets, which is how they find them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees an overlap in `"literal" + std::string` that is not there.
  add_compile_options(-Wno-restrict)
else()
  # Clang, which builds the fuzzers, dislikes rapidjson's iterators and our C functions that return strings.
  add_compile_options(-Wno-ambiguous-reversed-operator -Wno-return-type-c-linkage)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Linked by every target that is to run under the sanitizers.
add_library(quav_sanitizers INTERFACE)
if(QUAV_SANITIZERS)
  target_compile_options(quav_sanitizers INTERFACE
    -fsanitize=${QUAV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_definitions(quav_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quav_sanitizers INTERFACE -fsanitize=${QUAV_SANITIZERS})
  target_compile_options(quav_sanitizers INTERFACE
    $<$<CXX_COMPILER_ID:Clang>:-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignores.txt>)
endif()
