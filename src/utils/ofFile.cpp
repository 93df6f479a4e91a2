/*
 * Reads a regular file into a string through a buffer of the full permitted size, cut afterwards
 * to what arrived.
 */
#include "ofFile.h"

#include <cstdio>

#include "../platform/platformFiles.h"

bool ofReadFile(const std::string& path, std::string& bytes, std::size_t mostBytes) {
    bytes.clear();
    sparkfield::FileOpening opening;
    std::FILE* file = sparkfield::platformOpenRegularFile(path, opening);
    if (!file) return false;
    bytes.resize(mostBytes);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got = std::fread(&bytes[filled], 1, bytes.size() - filled, file);
        if (got == 0) break;
        filled += got;
    }
    // fread returns 0 at the end and on an error alike; only the still open stream can tell which.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    bytes.resize(failed ? 0 : filled);
    return !failed;
}
