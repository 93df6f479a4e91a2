/*
 * Builds the text and returns it unlogged; the error number is an argument, so the caller can save
 * errno before other calls change it.
 */
#include "ofMissingFile.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "ofDataPath.h"

std::string sparkfield::ofCannotOpenLine(const char* what, const std::string& path, int openError) {
    std::string line = std::string(what) + ": cannot open " + path + " (" + std::strerror(openError);
    if (!path.empty() && path[0] != '/') {
        std::error_code error;
        const std::string workingDirectory = std::filesystem::current_path(error).string();
        // Without a working directory only the reason is given.
        if (!error)
            line += "; a relative path starts in the working directory, " + workingDirectory +
                    ", and the data folder is " + ofDataPath("", true);
    }
    return line + ")";
}
