#include "ofToString.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Seventeen decimals tell any two doubles apart; more would only add zeros or noise.
constexpr int maxPrecision = 17;

}  // namespace

ofNumberText ofIntText(int value) {
    ofNumberText text;
    const auto result = std::to_chars(text.characters, text.characters + sizeof text.characters, value);
    text.length = static_cast<std::size_t>(result.ptr - text.characters);
    return text;
}

ofNumberText ofRealText(double value, int precision) {
    ofNumberText text;
#if __cpp_lib_to_chars >= 201611L
    // to_chars rounds the exact binary value to the nearest decimal, like glibc's printf, but in the C locale
    // whatever the process's own.
    const auto result = std::to_chars(text.characters, text.characters + sizeof text.characters, value,
                                      std::chars_format::fixed, std::clamp(precision, 0, maxPrecision));
    text.length = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text.characters) : 0;
#else
    // A standard library without floating-point to_chars (the browser's): its C library's printf, which rounds
    // the same way and writes a point whatever the locale says.
    const int written =
        std::snprintf(text.characters, sizeof text.characters, "%.*f", std::clamp(precision, 0, maxPrecision), value);
    text.length = written > 0 ? static_cast<std::size_t>(written) : 0;
#endif
    return text;
}

std::string ofIntToString(int value) { return std::string(ofIntText(value).view()); }

std::string ofRealToString(double value, int precision) { return std::string(ofRealText(value, precision).view()); }
