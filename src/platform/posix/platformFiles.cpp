#include "../platformFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

std::FILE* sparkfield::platformOpenRegularFile(const std::string& path, FileOpening& outcome) {
    // O_NONBLOCK keeps the opening of a pipe without a writer from waiting for one.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file == -1) {
        outcome = FileOpening::missing;
        return nullptr;
    }
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        outcome = FileOpening::notRegular;
        return nullptr;
    }
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(file, "rb");
    if (!stream) {
        const int reason = errno;
        close(file);
        errno = reason;
    }
    outcome = stream ? FileOpening::opened : FileOpening::missing;
    return stream;
}

bool sparkfield::platformWriteFile(const std::string& path, const void* bytes, std::size_t size) {
    // O_NONBLOCK: a pipe without a reader fails at once (ENXIO) instead of waiting for one.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (file == -1) return false;
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    const char* next = static_cast<const char*>(bytes);
    std::size_t left = size;
    errno = 0;
    while (left > 0) {
        const ssize_t written = write(file, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    const int writeError = left > 0 ? (errno ? errno : ENOSPC) : 0;
    struct stat status {};
    const bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const bool closed = close(file) == 0;
    if (writeError == 0 && closed) return true;
    const int reason = writeError ? writeError : errno;
    // Only what this call wrote into: never a device or a pipe named by the path.
    if (regular) unlink(path.c_str());
    errno = reason;
    return false;
}

std::string sparkfield::platformWorkingDirectory() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? std::string(path) : std::string();
}

bool sparkfield::platformPathIsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }
