#pragma once
// Opening a file a program names for the layer to read (an image, a font): only a regular file is opened, and where
// none can be, one OF_ERROR line says why, naming for a relative path the folders it was looked for from, so that a
// file meant for the data folder but named without ofDataPath is found at once.
#include <cstdio>
#include <string>
#include <vector>

namespace sparkfield {

// The regular file at `path`, open for reading; null after one line "<what>: ..." where it cannot be.
std::FILE* ofOpenForReading(const char* what, const std::string& path);

// The whole of an open file of at most `mostBytes` bytes, read from its start; false where it is larger or cannot be
// read.
bool ofReadWhole(std::FILE* file, long mostBytes, std::vector<unsigned char>& bytes);

}  // namespace sparkfield
