#pragma once
// Runs a shell command (ffmpeg, ffprobe) and returns every byte it wrote to its standard output, or "failed: " and
// what it wrote where it did not end with status 0.
#include <cstdio>
#include <string>

inline std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "failed: ";
    char buffer[4096];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    return pclose(pipe) == 0 ? output : "failed: " + output;
}
