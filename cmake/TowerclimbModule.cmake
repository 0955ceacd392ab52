# tc_module(NAME <target> [TREE] [DEPS <targets...>] [LIBS <external libs...>])
#
# Builds the folder that calls it into one library; with TREE, the folder and every
# subfolder under it (a layer kept in subsystem folders, still one module). Headers are included by
# their path from the repository root ("engine/core/Transform.h"), but a module only
# sees the headers of itself and of the modules it links: each module publishes its
# folder through a private include root of symbolic links, so an include of a module
# that is not a dependency fails to compile.
#
# Modules are shared libraries; components and hooks register themselves when loaded.
# External libraries (LIBS) are linked by the module alone, so a program records only the
# modules it links and the libraries it calls itself; their headers stay visible to users.
# Sources: every *.cpp in the folder (tree) except *_test.cpp and *_bench.cpp.
# Tests:   every *_test.cpp in the folder (tree), built into <target>_tests and run by CTest.
function(tc_module)
  cmake_parse_arguments(M "TREE" "NAME" "DEPS;LIBS;TEST_LIBS" ${ARGN})
  if(M_TREE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "_(test|bench)\\.cpp$")

  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${M_NAME})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${rel})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${rel} SYMBOLIC)
  endif()

  if(sources)
    # Shared, so that every registration table a module fills at static initialisation is
    # there in every program that links it (a static archive would drop unreferenced ones).
    add_library(${M_NAME} SHARED ${sources})
    target_include_directories(${M_NAME} PUBLIC ${root})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_LIBS})
    tc_publish_compile_usage(${M_NAME} ${M_LIBS})
    # A module that calls a library it does not name fails to link, not to load. Not in the
    # fuzz build: clang links the sanitizer and fuzzer runtimes into the executable only.
    if(NOT TC_FUZZ)
      target_link_options(${M_NAME} PRIVATE LINKER:-z,defs)
    endif()
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${root})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()

  if(tests)
    add_executable(${M_NAME}_tests ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_LIBS} ${M_TEST_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${M_NAME}_tests PRIVATE TC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${M_NAME}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# Gives the users of `target` the headers, definitions and options of the library targets in
# ARGN (and of the targets those link), without their link items.
function(tc_publish_compile_usage target)
  foreach(lib ${ARGN})
    if(NOT TARGET ${lib})
      continue()
    endif()
    get_target_property(includes ${lib} INTERFACE_INCLUDE_DIRECTORIES)
    if(includes)
      target_include_directories(${target} SYSTEM PUBLIC ${includes})
    endif()
    get_target_property(definitions ${lib} INTERFACE_COMPILE_DEFINITIONS)
    if(definitions)
      target_compile_definitions(${target} PUBLIC ${definitions})
    endif()
    get_target_property(options ${lib} INTERFACE_COMPILE_OPTIONS)
    if(options)
      target_compile_options(${target} PUBLIC ${options})
    endif()
    get_target_property(linked ${lib} INTERFACE_LINK_LIBRARIES)
    if(linked)
      tc_publish_compile_usage(${target} ${linked})
    endif()
  endforeach()
endfunction()

# Adds every subfolder of the calling folder that has a CMakeLists.txt (one module each).
function(tc_add_module_folders)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt)
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()
