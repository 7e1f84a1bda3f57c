#pragma once
// The store file's text, apart from the file system: the game's header line, then one
// "KEY VALUE" line per entry. Pure functions, so the reader can be tested and
// fuzzed on buffers.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Keys are printable ASCII without spaces.
bool validStoreKey(std::string_view key);

// Reads `text` into `values`; returns what is wrong with it, or nothing when
// it is a store that storeText would write with this header (keys in any
// order).
std::optional<std::string> parseStore(std::string_view text, std::string_view header,
                                      std::map<std::string, int>& values);

// The file's text for `values` (every key valid) under the header line.
std::string storeText(const std::map<std::string, int>& values, std::string_view header);

}  // namespace engine
