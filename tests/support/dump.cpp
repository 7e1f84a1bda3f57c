#include "support/dump.h"

#include <stdexcept>

namespace test_support {

namespace {
void Collect(const Value& nodes, const std::string& key, const std::string& value, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        if (const Value* v = node.find(key); v && v->string() == value) out.push_back(node);
        Collect(node["children"], key, value, out);
    }
}
}  // namespace

const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

const Value& Node(const Value& dump, const std::string& name) {
    const Value* node = Find_Node(dump["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    return *node;
}

std::vector<Value> Nodes_Where(const Value& dump, const std::string& key, const std::string& value) {
    std::vector<Value> found;
    Collect(dump["nodes"], key, value, found);
    return found;
}

Strings Effects(const Value& dump) {
    Strings files;
    for (const Value& sound : dump["sounds"].array()) {
        if (sound["call"].string() == "effect") files.push_back(sound["file"].string());
    }
    return files;
}

int Count_Effects(const Value& dump, const std::string& file) {
    int count = 0;
    for (const std::string& effect : Effects(dump)) count += effect == file;
    return count;
}

Strings Lines(const Value& list) {
    Strings lines;
    for (const Value& line : list.array()) lines.push_back(line.string());
    return lines;
}

std::vector<int> Ints(const Value& list) {
    std::vector<int> values;
    for (const Value& v : list.array()) values.push_back(static_cast<int>(v.number()));
    return values;
}

}  // namespace test_support
