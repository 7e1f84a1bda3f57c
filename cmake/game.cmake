# The game itself: app shell, level frame and the eight games, plus the
# executable whose main stands in for the platform's library-load entry.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/level_frame/*.cpp ${CMAKE_SOURCE_DIR}/games/*.cpp
  ${CMAKE_SOURCE_DIR}/start/*.cpp)
list(FILTER game_sources EXCLUDE REGEX "/start/main\\.cpp$")
add_library(game_lib STATIC ${game_sources} ${CONTENT_LIST_CPP})
target_include_directories(game_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game_lib PUBLIC engine_core)

include(${CMAKE_SOURCE_DIR}/cmake/ad_unit.cmake)
target_compile_definitions(game_lib PRIVATE "GAME_AD_UNIT_ID=\"${GAME_AD_UNIT_ID}\"")

add_executable(game ${CMAKE_SOURCE_DIR}/start/main.cpp)
target_link_libraries(game PRIVATE game_lib engine_program)
