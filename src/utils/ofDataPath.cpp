/*
 * Puts a bare name under the data folder first and only then, on request, under the working
 * directory, so the second prefix lands in front of the first.
 */
#include "ofDataPath.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view dataPathRoot = "data/";

bool keepsItsPlace(const std::string& name) {
    if (!name.empty() && name[0] == '/') return true;
    if (name.size() > 1 && name[1] == ':') return true;
    // The slash is part of the match: "database.txt" becomes "data/database.txt", and a bare
    // "data" becomes "data/data".
    return name.compare(0, dataPathRoot.size(), dataPathRoot) == 0;
}

}  // namespace

std::string ofDataPath(std::string name, bool makeAbsolute) {
    if (!keepsItsPlace(name)) name.insert(0, dataPathRoot);
    if (makeAbsolute && (name.empty() || name[0] != '/')) {
        std::error_code error;
        const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
        // Without a working directory the relative path is the best answer there is.
        if (!error) name = workingDirectory.string() + "/" + name;
    }
    return name;
}
