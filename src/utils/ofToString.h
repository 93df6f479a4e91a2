#pragma once
/// @file
/// Numbers as text for display: integers in plain decimal, reals in fixed-point notation with a chosen number of
/// decimals, rounded from the exact binary value ("29.9699993" for 29.97f at 7 decimals). The text never depends
/// on the process's locale (a program that calls setlocale still gets a decimal point). The ofNumberText forms
/// write into a buffer of their own and allocate nothing, for text drawn every frame.
#include <cstddef>
#include <string>
#include <string_view>

class ofNumberText {
public:
    std::string_view view() const { return {characters, length}; }

private:
    friend ofNumberText ofIntText(int value);
    friend ofNumberText ofRealText(double value, int precision);
    /// Room for any double in fixed notation with up to 17 decimals.
    char characters[330];
    std::size_t length = 0;
};

ofNumberText ofIntText(int value);
/// A precision of 0 gives no decimal point; a negative precision counts as 0, one above 17 as 17.
ofNumberText ofRealText(double value, int precision);

std::string ofIntToString(int value);
std::string ofRealToString(double value, int precision);
