#include "utils/ofToString.h"

#include <cstdio>

std::string ofIntToString(int value) { return std::to_string(value); }

std::string ofRealToString(double value, int precision) {
    if (precision < 0) precision = 0;
    // glibc's printf rounds the exact binary value to the nearest decimal and never switches to exponent form.
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value);
    return text;
}
