// The store reader on any bytes: it never crashes, it accepts only what it
// could have written, and what it accepts writes back to a text that reads
// as the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    if (const auto problem = engine::parseStore(text, values)) {
        if (problem->empty()) std::abort();  // damage always says what it is
        return 0;
    }
    for (const auto& [key, value] : values) {
        if (!engine::validStoreKey(key)) std::abort();
    }
    const std::string written = engine::storeText(values);
    std::map<std::string, int> again;
    if (engine::parseStore(written, again) || again != values) std::abort();
    if (engine::storeText(again) != written) std::abort();
    return 0;
}
