#pragma once
/// @file
/// Maps a bare file name into the data folder, "data/" under the working directory: ofDataPath("readme.txt")
/// is "data/readme.txt". Absolute names, drive-letter names and names already in the folder pass unchanged.
#include <string>

std::string ofDataPath(std::string name, bool makeAbsolute = false);
