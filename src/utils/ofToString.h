#pragma once
/// @file
/// Numbers as text for display: integers in plain decimal, reals in fixed-point notation with a chosen number of
/// decimals, rounded from the exact binary value ("29.9699993" for 29.97f at 7 decimals). The text never depends
/// on the process's locale (a program that calls setlocale still gets a decimal point). The ofNumberText forms
/// write into a buffer of their own and allocate nothing, for text drawn every frame.
#include <cstddef>
#include <string>
#include <string_view>

/// \headerfile ofToString.h <sparkfield/sparkfield.h>
/// A number's text in a buffer of its own: no allocation.
class ofNumberText {
public:
    /// The text, valid as long as this object.
    std::string_view view() const { return {characters, length}; }

private:
    friend ofNumberText ofIntText(int value);
    friend ofNumberText ofRealText(double value, int precision);
    /// Room for any double in fixed notation with up to 17 decimals.
    char characters[330];
    std::size_t length = 0;
};

/// `value` in plain decimal ("-42").
ofNumberText ofIntText(int value);
/// `value` in fixed-point notation with `precision` decimals. A precision of 0 gives no decimal point; a negative
/// precision counts as 0, one above 17 as 17. Infinities and NaNs read "inf", "-inf", "nan"
/// and "-nan".
ofNumberText ofRealText(double value, int precision);

/// `value` in plain decimal, as a string.
std::string ofIntToString(int value);
/// `value` with `precision` decimals as ofRealText gives it, as a string.
std::string ofRealToString(double value, int precision);
