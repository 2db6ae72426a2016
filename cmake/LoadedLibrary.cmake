# tarnwell_loaded_library(<target> <prefix> <pkg-config module>)
#
# A library <target> opens by its soname the first time it is needed,
# instead of linking it, so that a start that never needs it does not load
# it: its headers at build time and the soname as the macro
# <prefix>_SONAME. Sets <prefix>_PACKAGE in the caller's scope, the Debian
# package that holds the library, for the package's dependencies (which
# dpkg-shlibdeps finds only for linked libraries).
function(tarnwell_loaded_library target prefix module)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(${prefix} REQUIRED ${module})
  find_library(${prefix}_FILE NAMES ${${prefix}_LIBRARIES} HINTS ${${prefix}_LIBRARY_DIRS} REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${${prefix}_FILE} OUTPUT_VARIABLE headers
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "SONAME +([^ \n]+)" found "${headers}")
  set(soname "${CMAKE_MATCH_1}")
  # libzip.so.4 is in libzip4, libhunspell-1.7.so.0 in libhunspell-1.7-0:
  # a name that ends in a digit takes a hyphen before the number.
  if(NOT soname MATCHES "^(lib.+)\\.so\\.([0-9]+)$")
    message(FATAL_ERROR "No soname of the form libNAME.so.N in ${${prefix}_FILE}: '${soname}'")
  endif()
  set(base "${CMAKE_MATCH_1}")
  set(number "${CMAKE_MATCH_2}")
  if(base MATCHES "[0-9]$")
    string(TOLOWER "${base}-${number}" package)
  else()
    string(TOLOWER "${base}${number}" package)
  endif()
  target_include_directories(${target} PRIVATE ${${prefix}_INCLUDE_DIRS})
  target_compile_definitions(${target} PRIVATE ${prefix}_SONAME="${soname}")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  set(${prefix}_PACKAGE ${package} PARENT_SCOPE)
endfunction()
