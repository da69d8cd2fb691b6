# Warnings and sanitizers shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion)
if(KALMIR_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(KALMIR_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})

# kalmir_library(name dir deps...): one static library per subsystem, built from every
# .cpp file of its folder, so that adding a module needs no build-file edit.
function(kalmir_library name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC project_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE project_options ${ARGN})
  endif()
endfunction()

# Fuzzing builds instrument every library, so that libFuzzer sees the coverage of the code
# under test and not only of the fuzz target.
if(KALMIR_FUZZ)
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
