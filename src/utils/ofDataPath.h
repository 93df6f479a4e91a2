#pragma once
/// @file
/// Maps a bare file name into the data folder, "data/" under the working directory: ofDataPath("readme.txt")
/// is "data/readme.txt". Absolute names, drive-letter names and names already in the folder pass unchanged.
#include <string>

/// The path of `name` in the data folder; with `makeAbsolute`, prefixed with the working directory as well.
std::string ofDataPath(std::string name, bool makeAbsolute = false);
