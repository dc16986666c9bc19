# Shared build helpers of the project.

set(KORV_PCH_HEADERS <QtCore/QtCore> <QtWidgets/QtWidgets> <QtSql/QtSql>)

# korv_library(NAME <target> DIR <dir> DEPS <targets...>)
# A static library made of every source in DIR (not recursive).
function(korv_library)
  cmake_parse_arguments(K "" "NAME;DIR" "DEPS;EXTRA" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*.cpp ${K_DIR}/*.h ${K_DIR}/*.qrc)
  add_library(${K_NAME} STATIC ${srcs} ${K_EXTRA})
  target_include_directories(${K_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${K_NAME} PUBLIC ${K_DEPS})
  target_precompile_headers(${K_NAME} PRIVATE ${KORV_PCH_HEADERS})
  target_compile_options(${K_NAME} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# korv_area(NAME <target> [DEPS <other area targets>])
# An area library over ui, core and platform; app links every area.
function(korv_area)
  cmake_parse_arguments(K "" "NAME" "DEPS" ${ARGN})
  korv_library(NAME ${K_NAME} DIR ${CMAKE_CURRENT_SOURCE_DIR} DEPS korv_ui ${K_DEPS})
  set_property(GLOBAL APPEND PROPERTY KORV_AREAS ${K_NAME})
endfunction()

# korv_test(NAME <target> DIR <dir> DEPS <libs...>)
# One test program per folder of tests/, each test case its own ctest entry.
function(korv_test)
  cmake_parse_arguments(K "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*.cpp ${K_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${K_NAME} ${srcs})
  target_link_libraries(${K_NAME} PRIVATE korv_testsupport ${K_DEPS})
  target_precompile_headers(${K_NAME} PRIVATE ${KORV_PCH_HEADERS} <gtest/gtest.h>)
  # The MariaDB cases of one program share its test database: they run one
  # at a time (concurrent fixtures inserting the same keys deadlock), while
  # the programs and the SQLite cases run in parallel.
  gtest_discover_tests(${K_NAME}
    TEST_FILTER "-*/MariaDB"
    TEST_LIST ${K_NAME}_GERAIS
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  gtest_discover_tests(${K_NAME}
    TEST_FILTER "*/MariaDB"
    TEST_LIST ${K_NAME}_MARIADB
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 RESOURCE_LOCK ${K_NAME}_mariadb)
endfunction()

add_compile_definitions(KORVANDE_VERSAO="${PROJECT_VERSION}")
