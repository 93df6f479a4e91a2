#pragma once
// The layer's text is UTF-8; Windows' own calls take UTF-16: the two ways between them.
#include <string>

namespace sparkfield {

std::wstring wideOf(const std::string& utf8);
std::string utf8Of(const std::wstring& wide);

}  // namespace sparkfield
