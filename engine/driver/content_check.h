#pragma once
// The launch check of the content files a game names.

#include <string>
#include <vector>

namespace engine::driver {

// One message naming every file of `required` missing from `dir`, or empty
// when all are there.
std::string missingContentMessage(const std::string& dir, const std::vector<std::string>& required);

}  // namespace engine::driver
