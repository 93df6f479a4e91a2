#include "../platformFiles.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "winText.h"

// Paths are UTF-8 and opened through Windows' wide-character calls, so that any name opens; the file is opened once
// and only then looked at, so that what is read is what was looked at.
std::FILE* sparkfield::platformOpenRegularFile(const std::string& path, FileOpening& outcome) {
    const std::wstring wide = wideOf(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        outcome = FileOpening::notRegular;
        return nullptr;
    }
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        errno = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ENOENT : EACCES;
        outcome = FileOpening::missing;
        return nullptr;
    }
    // A device's name (NUL, CON, COM1) or a pipe: no file of the file system.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        outcome = FileOpening::notRegular;
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "rb") : nullptr;
    if (!stream) {
        if (descriptor >= 0)
            _close(descriptor);
        else
            CloseHandle(file);
    }
    outcome = stream ? FileOpening::opened : FileOpening::missing;
    return stream;
}

bool sparkfield::platformWriteFile(const std::string& path, const void* bytes, std::size_t size) {
    const std::wstring wide = wideOf(path);
    const HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = GetLastError() == ERROR_PATH_NOT_FOUND ? ENOENT : EACCES;
        return false;
    }
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    const char* next = static_cast<const char*>(bytes);
    std::size_t left = size;
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        if (!WriteFile(file, next, chunk, &written, nullptr) || written == 0) break;
        next += written;
        left -= written;
    }
    const bool closed = CloseHandle(file) != 0;
    if (left == 0 && closed) return true;
    // Only what this call wrote into: never a device named by the path.
    if (disk) DeleteFileW(wide.c_str());
    errno = ENOSPC;
    return false;
}

// Windows' own working directory ("C:\\folder"), which the C library's would give in the ANSI code page.
std::string sparkfield::platformWorkingDirectory() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(length, L'\0');
    if (length == 0 || GetCurrentDirectoryW(length, path.data()) == 0) return {};
    path.resize(length - 1);
    return utf8Of(path);
}

bool sparkfield::platformPathIsAbsolute(const std::string& path) {
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || (path.size() > 1 && path[1] == ':');
}
