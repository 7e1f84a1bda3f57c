/*
 * Decodes UTF-8 to UTF-16 in one forward pass, then hands the units to the VM as a string. The
 * lead byte fixes the sequence length and the second byte's range; a sequence that breaks off
 * yields one replacement character, and decoding resumes at the byte that broke it.
 */
#include "engine/jni/java_string.h"

namespace engine::jni {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

void append(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    // Surrogate pair for a code point past 16 bits: U+1F600 leaves 0xF600, whose upper bits 0x3D
    // give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence makes more units than it has bytes.
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++at;
            continue;
        }
        // Length and the allowed range of the second byte (which rules out
        // overlong forms, surrogates and values past U+10FFFF).
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // Keeps the lead's payload bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
        char32_t codePoint = lead & (0xFF >> (length + 1));
        int taken = 1;
        while (taken < length && at + taken < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + taken]);
            // The offending byte is not taken: E2 82 41 becomes U+FFFD, then 'A'.
            if (taken == 1 ? !isContinuation(next, low, high) : !isContinuation(next)) break;
            codePoint = (codePoint << 6) | (next & 0x3F);
            ++taken;
        }
        if (length == 0 || taken < length) {
            out += kReplacement;
        } else {
            append(out, codePoint);
        }
        // At least 1, so a stray byte still moves the loop on.
        at += taken;
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string chars = utf16FromUtf8(text);
    return env->NewString(reinterpret_cast<const jchar*>(chars.data()), static_cast<jsize>(chars.size()));
}

}  // namespace engine::jni
