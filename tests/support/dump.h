#pragma once
// Readers for the driver's state dumps (see engine/driver/state_dump.h).

#include <string>
#include <string_view>
#include <vector>

#include "support/json.h"

namespace test_support {

using test_json::Value;
using Strings = std::vector<std::string>;

// The node named `name` anywhere in a dump's `nodes`, or null.
const Value* Find_Node(const Value& nodes, const std::string& name);
// The same in a whole dump; throws when there is none.
const Value& Node(const Value& dump, const std::string& name);
// The nodes anywhere in a dump whose `key` ("image", "text") is `value`, in
// drawing order.
std::vector<Value> Nodes_Where(const Value& dump, const std::string& key, const std::string& value);
// How many nodes anywhere in a dump show `image`.
std::size_t Count_Images(const Value& dump, const std::string& image);
// The nodes anywhere in a dump whose image starts with `prefix`
// ("L4_circle_"), in drawing order.
std::vector<Value> Images_Starting(const Value& dump, std::string_view prefix);
// The files of the effects a dump lists, and how many of them are `file`.
Strings Effects(const Value& dump);
int Count_Effects(const Value& dump, const std::string& file);
// A list of strings (a dump's "log" or "host") or of numbers.
Strings Lines(const Value& list);
// Those of its lines that start with `prefix`.
Strings Lines_Starting(const Value& list, std::string_view prefix);
std::vector<int> Ints(const Value& list);

}  // namespace test_support
