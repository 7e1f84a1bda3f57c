/*
 * Asks a temporary Content, pointed at the given folder, which names it lacks and joins them into
 * one line, such as: 2 of 5 content files missing from "res": a.png b.png
 */
#include "engine/driver/content_check.h"

#include "engine/core/content.h"

namespace engine::driver {

std::string missingContentMessage(const std::string& dir, const std::vector<std::string>& required) {
    Content content;
    content.setSearchPath(dir);
    const std::vector<std::string> missing = content.missing(required);
    if (missing.empty()) return {};
    std::string message = std::to_string(missing.size()) + " of " + std::to_string(required.size()) +
                          " content files missing from \"" + dir + "\":";
    for (const std::string& file : missing) message += " " + file;
    return message;
}

}  // namespace engine::driver
