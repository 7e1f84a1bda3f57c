#pragma once
// Every content file the game names: the names of tools/content_list.tsv,
// compiled in when the build is configured. The launch check looks for each.

#include <string>
#include <vector>

namespace app {

const std::vector<std::string>& contentFiles();

}  // namespace app
