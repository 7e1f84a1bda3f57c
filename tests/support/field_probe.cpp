/*
 * Turns a field name and index into a map key, and finds a field's name from the node it holds.
 */
#include "support/field_probe.h"

namespace test_support {

std::string Field_Probe::indexed(std::string_view name, int index) {
    std::string text(name);
    if (index >= 0) text += "[" + std::to_string(index) + "]";
    return text;
}

std::string Field_Probe::nameOf(const engine::Node* node) const {
    for (const auto& [name, kept] : nodes_) {
        // Keys are sorted, so a node kept under two names gives the smaller.
        if (kept == node) return name;
    }
    return {};
}

}  // namespace test_support
