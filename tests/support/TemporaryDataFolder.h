#pragma once
// A temporary working directory with an empty data/ folder, removed with everything in it at the end of its scope:
// the place to start the demo (or run setup) with a readme.txt of a test's choosing.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

class TemporaryDataFolder {
public:
    TemporaryDataFolder() : path(newDirectory()) { std::filesystem::create_directories(path / "data"); }
    explicit TemporaryDataFolder(const std::string& readme) : TemporaryDataFolder() { writeReadme(readme); }
    ~TemporaryDataFolder() { std::filesystem::remove_all(path); }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    std::string directory() const { return path.string(); }
    std::filesystem::path readme() const { return path / "data" / "readme.txt"; }
    void writeReadme(const std::string& bytes) const { std::ofstream(readme(), std::ios::binary) << bytes; }

private:
    // A name of its own (mkdtemp), so that tests running at once never share a folder.
    static std::filesystem::path newDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sparkfield-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }

    std::filesystem::path path;
};
