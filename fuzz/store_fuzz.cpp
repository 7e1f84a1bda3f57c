// The store reader on any bytes: it never crashes, it accepts only what it
// could have written, and what it accepts writes back to a text that reads
// as the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "app/store_file.h"
#include "engine/core/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game's header, which the corpus was made with.
    const std::string& header = app::kStoreFile.header;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, int> values;
    if (const auto problem = engine::parseStore(text, header, values)) {
        if (problem->empty()) std::abort();  // damage always says what it is
        return 0;
    }
    for (const auto& [key, value] : values) {
        if (!engine::validStoreKey(key)) std::abort();
    }
    const std::string written = engine::storeText(values, header);
    std::map<std::string, int> again;
    if (engine::parseStore(written, header, again) || again != values) std::abort();
    if (engine::storeText(again, header) != written) std::abort();
    return 0;
}
