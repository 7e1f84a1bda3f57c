#pragma once
// Reads tools/content_list.tsv, the one list of content names and sizes, for
// the tests that check the resources folder against it.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tests {

struct Listed {
    std::string name;
    std::string kind;
    int width = 0;   // pictures only
    int height = 0;
};

inline std::string resourcePath(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/resources/" + name;
}

inline std::vector<Listed> readContentList() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/content_list.tsv");
    std::vector<Listed> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::istringstream fields(line);
        Listed e;
        std::string width, height;
        std::getline(fields, e.name, '\t');
        std::getline(fields, e.kind, '\t');
        std::getline(fields, width, '\t');
        std::getline(fields, height, '\t');
        if (e.kind == "picture") {
            e.width = std::stoi(width);
            e.height = std::stoi(height);
        }
        out.push_back(e);
    }
    return out;
}

// The listed size of a picture; {0, 0} for a name the list lacks.
inline Listed listedPicture(const std::string& name) {
    for (const Listed& e : readContentList())
        if (e.name == name) return e;
    return {};
}

}  // namespace tests
