#pragma once
// printf-style formatting into a std::string.

#include <cstdarg>
#include <string>

namespace engine {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same with an argument list, for other printf-style functions.
std::string vformat(const char* fmt, std::va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace engine
