/*
 * Tries the opening through the platform layer and returns the handle, which is the caller's to
 * close, or logs one error line and returns null.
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
    // strerror needs the errno of the failed opening, so a call added above this line must not
    // disturb it.
    std::string line = std::string(what) + ": cannot open " + path + " (" + std::strerror(errno);
    if (!path.empty() && path[0] != '/') {
        std::error_code error;
        const std::string workingDirectory = std::filesystem::current_path(error).string();
        if (!error)
            line += "; a relative path starts in the working directory, " + workingDirectory +
                    ", and the data folder is " + ofDataPath("", true);
    }
    // Logged as plain text, so a percent sign in the path is not read as a format.
    ofLogText(OF_ERROR, line + ")");
    return nullptr;
}
