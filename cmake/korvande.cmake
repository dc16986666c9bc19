# Shared build helpers of the project.

# One precompiled header for the whole build: every library reuses the one
# built for korv_pch, every test program the one built for korv_pch_teste
# (the same headers plus the test framework's, defined in tests/). Both carry
# the compile definitions and options that every target gets from Qt, so the
# header stays valid wherever it is reused.
add_library(korv_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(korv_pch PUBLIC Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Network)
target_precompile_headers(korv_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)


# korv_library(NAME <target> DIR <dir> DEPS <targets...>)
# A static library made of every source in DIR (not recursive).
function(korv_library)
  cmake_parse_arguments(K "" "NAME;DIR" "DEPS;EXTRA" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*.cpp ${K_DIR}/*.h ${K_DIR}/*.qrc)
  add_library(${K_NAME} STATIC ${srcs} ${K_EXTRA})
  target_include_directories(${K_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${K_NAME} PUBLIC ${K_DEPS})
  target_precompile_headers(${K_NAME} REUSE_FROM korv_pch)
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
# One test program per folder of tests/. ctest runs it one suite per entry
# (the SQLite and plain cases of a suite in one entry, its MariaDB cases in
# another), so a process starts per suite, not per case, and a failing case
# is still named in the entry's output.
function(korv_test)
  cmake_parse_arguments(K "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${K_DIR}/*.cpp ${K_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${K_NAME} ${srcs})
  target_link_libraries(${K_NAME} PRIVATE korv_testsupport ${K_DEPS})
  target_precompile_headers(${K_NAME} REUSE_FROM korv_pch_teste)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${K_NAME}_entradas.cmake)
  add_custom_command(TARGET ${K_NAME} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAMA=$<TARGET_FILE:${K_NAME}> -D NOME=${K_NAME} -D SAIDA=${lista}
            -D PASTA=${CMAKE_BINARY_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/korv_entradas.cmake
    BYPRODUCTS ${lista}
    VERBATIM)
  # ctest reads the list through a wrapper, so a program not built yet shows
  # as one failing entry instead of breaking ctest.
  set(incluir ${CMAKE_CURRENT_BINARY_DIR}/${K_NAME}_incluir.cmake)
  file(WRITE ${incluir}
    "if(EXISTS \"${lista}\")\n  include(\"${lista}\")\nelse()\n"
    "  add_test(${K_NAME}_NAO_COMPILADO ${K_NAME}_NAO_COMPILADO)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${incluir})
endfunction()

add_compile_definitions(KORVANDE_VERSAO="${PROJECT_VERSION}")
