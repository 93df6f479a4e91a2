#pragma once
/// @file
/// Reading a file of the program's own (a text, a list, settings) whole: only a regular file is read, so that a path
/// naming a folder, a pipe or a device neither blocks the program nor feeds it without end, and never more than the
/// program allows.
#include <cstddef>
#include <string>

/// The bytes of the regular file at `path` (UTF-8), at most `mostBytes` of them (a longer file's first ones: ask
/// for one more than the most taken to learn that a file is longer); false, with `bytes` empty, where there is no
/// such file or it cannot be read. Says nothing: whether a missing file deserves a line is the program's to decide.
bool ofReadFile(const std::string& path, std::string& bytes, std::size_t mostBytes);
