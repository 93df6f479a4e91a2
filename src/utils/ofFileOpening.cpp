/*
 * Opens a named file for reading, logging one error with the reason when that fails, and loads an
 * open file whole after measuring it by a seek to its end.
 */
#include "ofFileOpening.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "../core/ofLog.h"
#include "../platform/platformFiles.h"
#include "ofDataPath.h"

std::FILE* sparkfield::ofOpenForReading(const char* what, const std::string& path) {
    FileOpening opening;
    std::FILE* file = platformOpenRegularFile(path, opening);
    if (file) return file;
    if (opening == FileOpening::notRegular) {
        ofLogf(OF_ERROR, "%s: %s is no file but a folder, a pipe or a device; it is not read", what, path.c_str());
        return nullptr;
    }
    std::string line = std::string(what) + ": cannot open " + path + " (" + std::strerror(errno);
    // A path from the root does not depend on the working directory, so it gets no hint about
    // folders.
    if (!path.empty() && path[0] != '/') {
        const std::string workingDirectory = platformWorkingDirectory();
        if (!workingDirectory.empty())
            line += "; a relative path starts in the working directory, " + workingDirectory +
                    ", and the data folder is " + ofDataPath("", true);
    }
    ofLogText(OF_ERROR, line + ")");
    return nullptr;
}

bool sparkfield::ofReadWhole(std::FILE* file, long mostBytes, std::vector<unsigned char>& bytes) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file);
    // The limit is checked before the buffer grows, so an oversized file allocates nothing.
    if (size < 0 || size > mostBytes || std::fseek(file, 0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    // A short read counts as failure; an empty file succeeds with 0 of 0 bytes.
    return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}
