#pragma once
// Runs a function with the process's standard output sent to a file and returns every byte it wrote.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

inline std::string captureStdout(const std::function<void()>& write) {
    char path[] = "/tmp/sparkfield-stdout-XXXXXX";
    const int file = mkstemp(path);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    write();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    unlink(path);
    return text.str();
}
