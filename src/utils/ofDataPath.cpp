#include "ofDataPath.h"

#include <string_view>

#include "../platform/platformFiles.h"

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
    // A name already absolute stays as it is: on Windows a drive's too, which the working directory cannot precede.
    if (makeAbsolute && !sparkfield::platformPathIsAbsolute(name)) {
        const std::string workingDirectory = sparkfield::platformWorkingDirectory();
        // Without a working directory the relative path is the best answer there is.
        if (!workingDirectory.empty()) name = workingDirectory + "/" + name;
    }
    return name;
}
