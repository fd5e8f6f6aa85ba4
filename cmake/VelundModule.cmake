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
