# The game's layers, one way up: app -> level_frame -> games, and start/,
# which composes the game (the start hook hands the app the eight level
# scenes) and holds the desktop program's main, standing in for the
# platform's library-load entry.

include(${CMAKE_SOURCE_DIR}/cmake/ad_unit.cmake)

game_layer(app DIRS app SOURCES ${CONTENT_LIST_CPP} PUBLIC engine_core)
target_compile_definitions(app PRIVATE "GAME_AD_UNIT_ID=\"${GAME_AD_UNIT_ID}\"")
game_layer(level_frame DIRS level_frame PUBLIC app)
game_layer(games DIRS games PUBLIC level_frame)

# The start hook: the one place that names every layer of the game.
set(start_hook ${CMAKE_SOURCE_DIR}/start/start_hook.cpp)
add_library(start STATIC ${start_hook})
target_link_libraries(start PRIVATE games app engine_core)

add_executable(game ${CMAKE_SOURCE_DIR}/start/main.cpp)
target_link_libraries(game PRIVATE start app engine_program)
