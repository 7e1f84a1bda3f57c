#pragma once
// Readers for the driver's state dumps (see engine/driver/state_dump.h).

#include <string>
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
// The files of the effects a dump lists, and how many of them are `file`.
Strings Effects(const Value& dump);
int Count_Effects(const Value& dump, const std::string& file);
// A list of strings (a dump's "log" or "host") or of numbers.
Strings Lines(const Value& list);
std::vector<int> Ints(const Value& list);

}  // namespace test_support
