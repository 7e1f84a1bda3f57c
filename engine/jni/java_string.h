#pragma once
// Text to a Java string. The VM's own conversion takes modified UTF-8 only and
// misreads (or, when checked, rejects) other bytes; decoding the UTF-8 here,
// with U+FFFD in place of each ill-formed part, lets any bytes make a string.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Each maximal ill-formed part of `text` becomes one U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// Null, with the VM's exception pending, when the VM cannot make it.
jstring newJavaString(JNIEnv* env, std::string_view text);

}  // namespace engine::jni
