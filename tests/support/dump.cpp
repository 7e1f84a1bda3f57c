/*
 * Looks things up in a dump of the game held as a Value tree, where nodes nest under "children"
 * and sounds are a flat list. Node searches go through two recursive walks, one that stops at the
 * first match and one that collects them all; the other helpers turn lists into plain strings and
 * numbers.
 */
#include "support/dump.h"

#include <functional>
#include <stdexcept>

namespace test_support {

namespace {
using Text_Test = std::function<bool(const std::string&)>;

// The nodes whose `key` holds a text that passes `test`, depth first.
void Collect(const Value& nodes, const std::string& key, const Text_Test& test, std::vector<Value>& out) {
    for (const Value& node : nodes.array()) {
        // A match does not end the descent: its children are searched too, and come after it in
        // the result.
        if (const Value* v = node.find(key); v && test(v->string())) out.push_back(node);
        Collect(node["children"], key, test, out);
    }
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal.
bool Starts_With(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
}  // namespace

// Where names repeat, the first in depth-first order wins. The pointer leads into the tree passed
// in and is good for as long as that lives.
const Value* Find_Node(const Value& nodes, const std::string& name) {
    for (const Value& node : nodes.array()) {
        if (const Value* n = node.find("name"); n && n->string() == name) return &node;
        if (const Value* inner = Find_Node(node["children"], name)) return inner;
    }
    return nullptr;
}

// Throws when the name is missing, so a test stops with that name in the message. The reference
// points into dump, which must outlive it.
const Value& Node(const Value& dump, const std::string& name) {
    const Value* node = Find_Node(dump["nodes"], name);
    if (!node) throw std::runtime_error("no node " + name);
    return *node;
}

std::vector<Value> Nodes_Where(const Value& dump, const std::string& key, const std::string& value) {
    std::vector<Value> found;
    Collect(dump["nodes"], key, [&](const std::string& text) { return text == value; }, found);
    return found;
}

std::size_t Count_Images(const Value& dump, const std::string& image) {
    return Nodes_Where(dump, "image", image).size();
}

std::vector<Value> Images_Starting(const Value& dump, std::string_view prefix) {
    std::vector<Value> found;
    Collect(dump["nodes"], "image", [&](const std::string& image) { return Starts_With(image, prefix); }, found);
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
    // The comparison adds 1 or 0.
    return count;
}

Strings Lines(const Value& list) {
    Strings lines;
    for (const Value& line : list.array()) lines.push_back(line.string());
    return lines;
}

Strings Lines_Starting(const Value& list, std::string_view prefix) {
    Strings lines;
    for (const Value& line : list.array()) {
        if (Starts_With(line.string(), prefix)) lines.push_back(line.string());
    }
    return lines;
}

std::vector<int> Ints(const Value& list) {
    std::vector<int> values;
    for (const Value& v : list.array()) values.push_back(static_cast<int>(v.number()));
    return values;
}

}  // namespace test_support
