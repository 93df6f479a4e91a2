#pragma once
// Files the layer reads and writes for a program (images, fonts): only a regular file is read, so that a path
// naming a pipe, a device or a folder cannot block the program or feed it without end; a write is checked to its
// last byte and leaves no partial file behind.
#include <cstddef>
#include <cstdio>
#include <string>

namespace sparkfield {

enum class FileOpening { opened, missing, notRegular };

// The regular file at `path`, open for reading; null, with `outcome` saying why, for anything else.
std::FILE* platformOpenRegularFile(const std::string& path, FileOpening& outcome);

// Writes `size` bytes to the file at `path`, replacing it. False, with errno saying why, where any byte or the
// closing fails; a regular file left part-written is removed.
bool platformWriteFile(const std::string& path, const void* bytes, std::size_t size);
// The working directory as a path in UTF-8; empty where the process has none (it was removed).
std::string platformWorkingDirectory();
// Whether `path` names its place without the working directory: from "/" (and on Windows from "\\" or a drive).
bool platformPathIsAbsolute(const std::string& path);

}  // namespace sparkfield
