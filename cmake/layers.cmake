# The layers and their arrows. Each layer is one static library of every
# source in its folders. Its headers are seen under their own paths
# ("engine/core/view.h", "app/globals.h") through an include root that holds
# only the layer's folders, handed on to what links the layer: a layer that
# includes a header of one it does not link fails to compile. Each layer is
# also linked once on its own, with only what it links, into a shared object
# that must resolve every symbol: a call up into a layer above fails to link.

set(GAME_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(GAME_LAYER_CHECK_SOURCE ${CMAKE_BINARY_DIR}/layers/link_check.cpp)
file(WRITE ${GAME_LAYER_CHECK_SOURCE} "// The layer's own code is the whole of this check.\n")

#   game_layer(NAME DIRS folder... [PUBLIC target...] [PRIVATE target...]
#              [SOURCES file...] [EXCLUDE file...])
# PUBLIC: layers whose headers this layer's headers include; PRIVATE: the
# rest. EXCLUDE: sources of the folders that belong to another target.
function(game_layer name)
  cmake_parse_arguments(L "" "" "DIRS;PUBLIC;PRIVATE;SOURCES;EXCLUDE" ${ARGN})
  set(sources ${L_SOURCES})
  set(root ${GAME_LAYER_ROOTS}/${name})
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET dir PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
  if(L_EXCLUDE)
    list(REMOVE_ITEM sources ${L_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})

  # The sanitizers' runtimes leave symbols to the program; the normal build checks.
  if(NOT GAME_SANITIZE)
    add_library(${name}_link_check SHARED ${GAME_LAYER_CHECK_SOURCE})
    target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    target_link_options(${name}_link_check PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
