#pragma once
// Numbers as text for display: integers in plain decimal, reals in fixed-point notation with a chosen number of
// decimals, rounded from the exact binary value ("29.9699993" for 29.97f at 7 decimals).
#include <string>

std::string ofIntToString(int value);
// A precision of 0 gives no decimal point; a negative precision counts as 0.
std::string ofRealToString(double value, int precision);
