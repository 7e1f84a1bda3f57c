/*
 * Makes the build setting readable at run time through one function.
 */
#include "app/ad_unit.h"

namespace app {

const char* adUnitId() { return GAME_AD_UNIT_ID; }

}  // namespace app
