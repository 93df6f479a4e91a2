#include "../platformProgramName.h"

#include <windows.h>

#include "winText.h"

// The executable's file name without its folder and its ".exe".
std::string sparkfield::platformProgramName() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return utf8Of(name);
}
