#pragma once
// The game's start hook. The engine cannot name game code, so it declares the
// one function every game defines; the platform's library-load entry calls it
// once, with the host's native-interface environment, before any other code of
// the game runs.

void game_app_init(void* env);
