# The ad-unit identifier that the Smallest First level sends to the host, a
# build setting of the form ca-app-pub-<16 digits>/<10 digits>. Included by
# game.cmake; `cmake -DGAME_AD_UNIT_ID=... -P cmake/ad_unit.cmake` checks a
# value alone.

set(GAME_AD_UNIT_ID "ca-app-pub-0000000000000000/0000000000" CACHE STRING
  "Ad-unit identifier sent to the host: ca-app-pub-<16 digits>/<10 digits>")

# CMake's regular expressions have no {n} counts: spell the digits out.
string(REPEAT "[0-9]" 16 publisher_digits)
string(REPEAT "[0-9]" 10 unit_digits)
if(NOT GAME_AD_UNIT_ID MATCHES "^ca-app-pub-${publisher_digits}/${unit_digits}$")
  message(FATAL_ERROR "GAME_AD_UNIT_ID is \"${GAME_AD_UNIT_ID}\"; it must be \"ca-app-pub-\" "
    "followed by 16 digits, a slash and 10 digits, e.g. ca-app-pub-0000000000000000/0000000000")
endif()
