#pragma once
// The ad-unit identifier the Smallest First level sends to the host: a build
// setting (GAME_AD_UNIT_ID), checked at configure time to have the form
// "ca-app-pub-" + 16 digits + "/" + 10 digits.

namespace app {

const char* adUnitId();

}  // namespace app
