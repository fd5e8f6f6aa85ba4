# velund_module(NAME [DEPS lib...] [PKG pkg-config-target...])
# Builds the folder's sources into the static library velund_NAME. A folder
# without sources yet becomes an interface library, so the layers above can
# already link against it.
function(velund_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(velund_${name} STATIC ${sources})
    target_include_directories(velund_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(velund_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(velund_${name} INTERFACE)
    target_include_directories(velund_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(velund_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# velund_loadable_module(NAME SOURCES src... [DEPS lib...])
# Builds NAME.so, a module the programs load only when first needed
# (platform/system/library_module.h), into build/lib/velund and installs it
# into <libdir>/velund. Only its entry function is exported; every symbol it
# uses must be resolved when it is linked.
function(velund_loadable_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  include(GNUInstallDirs)
  add_library(velund_${name}_module MODULE ${ARG_SOURCES})
  target_include_directories(velund_${name}_module PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(velund_${name}_module PRIVATE ${ARG_DEPS})
  set_target_properties(
    velund_${name}_module
    PROPERTIES PREFIX ""
               OUTPUT_NAME ${name}
               LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/velund
               CXX_VISIBILITY_PRESET hidden
               VISIBILITY_INLINES_HIDDEN ON)
  if(NOT VELUND_SANITIZE AND NOT VELUND_BUILD_FUZZ)
    target_link_options(velund_${name}_module PRIVATE -Wl,--no-undefined)
  endif()
  # A module that calls the C library only through C++ and Qt still names it
  # (Debian asks every shared object to).
  target_link_options(velund_${name}_module PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
  install(TARGETS velund_${name}_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/velund)
endfunction()

# velund_generated_data(MODULE PROGRAM SOURCE OUTPUT DEPS... )
# Builds PROGRAM from SOURCE (a writer of C++ data, run at build time), runs
# it to write OUTPUT.cpp in the module's build folder and compiles that into
# velund_MODULE. DEPS are the libraries the writer links.
function(velund_generated_data module program source output)
  add_executable(${program} ${source})
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${program} PRIVATE ${ARGN})
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${output}.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${program} ${generated}
    DEPENDS ${program}
    COMMENT "Writing ${output}.cpp")
  set_source_files_properties(${generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(velund_${module} PRIVATE ${generated})
endfunction()
