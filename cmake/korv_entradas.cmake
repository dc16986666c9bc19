# Run after a test program is linked: lists its suites and writes one ctest
# entry per suite (its MariaDB cases in an entry of their own, which holds the
# program's MariaDB lock: the MariaDB cases of a program share one database).
# The suites of the test Galera cluster (named ...Cluster) hold one lock of
# their own, whatever their program: a case of one cuts a node off the others,
# and the others read every node.
# Variables: PROGRAMA (the test program), NOME (its target), SAIDA (the file
# that ctest includes), PASTA (the folder the entries run in).
execute_process(COMMAND ${PROGRAMA} --gtest_list_tests
                WORKING_DIRECTORY ${PASTA}
                OUTPUT_VARIABLE saida RESULT_VARIABLE rc
                TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests falhou (${rc}):\n${saida}")
endif()
string(REPLACE "\n" ";" linhas "${saida}")
set(suites "")
set(suite "")
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^([^ #][^ ]*)\\.(  #.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tem_mariadb_${suite} FALSE)
    set(tem_outros_${suite} FALSE)
  elseif(linha MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
    if(CMAKE_MATCH_1 MATCHES "/MariaDB$")
      set(tem_mariadb_${suite} TRUE)
    else()
      set(tem_outros_${suite} TRUE)
    endif()
  endif()
endforeach()
set(texto "")
foreach(s IN LISTS suites)
  set(props "ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 1200 WORKING_DIRECTORY [==[${PASTA}]==]")
  if(s MATCHES "Cluster$")
    string(APPEND props " RESOURCE_LOCK korv_cluster_galera")
  endif()
  if(tem_outros_${s})
    string(APPEND texto "add_test([=[${NOME}:${s}]=] [==[${PROGRAMA}]==] [=[--gtest_filter=${s}.*-*/MariaDB]=])\n")
    string(APPEND texto "set_tests_properties([=[${NOME}:${s}]=] PROPERTIES ${props})\n")
  endif()
  if(tem_mariadb_${s})
    string(APPEND texto "add_test([=[${NOME}:${s}:MariaDB]=] [==[${PROGRAMA}]==] [=[--gtest_filter=${s}.*/MariaDB]=])\n")
    string(APPEND texto "set_tests_properties([=[${NOME}:${s}:MariaDB]=] PROPERTIES ${props} RESOURCE_LOCK ${NOME}_mariadb)\n")
  endif()
endforeach()
file(WRITE "${SAIDA}" "${texto}")
