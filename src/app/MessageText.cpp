/*
 * Splits a file's bytes into lines held in one buffer, each ended by a line feed, and finds them
 * again by index. Both ways of loading reset the object and then append line by line, recording
 * checkpoints as they go. Lookups jump to a checkpoint and scan forward from it.
 */
#include "MessageText.h"

#include <sparkfield/utils/ofFile.h>

#include <cstring>

MessageText::ReadResult MessageText::read(const std::string& path) {
    std::string content;
    // One byte past the most taken, so that a longer file is known to be longer.
    if (!ofReadFile(path, content, maxBytes + 1)) {
        *this = MessageText();
        // No lines at all, whereas an empty file yields one empty line.
        return {};
    }
    return assign(content);
}

MessageText::ReadResult MessageText::assign(std::string_view fileContent) {
    *this = MessageText();
    ReadResult result;
    if (fileContent.size() > maxBytes) {
        fileContent = fileContent.substr(0, maxBytes);
        result.cutAtEnd = true;
    }
    bytes.reserve(fileContent.size() + 1);

    std::string_view rest = fileContent;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Stripped before the length check, so 4096 bytes plus CR LF do not count as cut.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > maxLineBytes) {
            line = line.substr(0, maxLineBytes);
            result.linesCut = true;
        }
        append(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // The read that finds the end of the file adds an empty line.
    append({});
    return result;
}

void MessageText::append(std::string_view line) {
    // Taken before the bytes go in, so the offset is where this line starts.
    if (lineCount % linesPerCheckpoint == 0) checkpoints.push_back(static_cast<std::uint32_t>(bytes.size()));
    bytes.append(line);
    bytes.push_back('\n');
    ++lineCount;
}

const char* MessageText::lineEnd(const char* from) const {
    const char* const bufferEnd = bytes.data() + bytes.size();
    return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(bufferEnd - from)));
}

const char* MessageText::lineStart(int index) const {
    const char* start = bytes.data() + checkpoints[static_cast<std::size_t>(index / linesPerCheckpoint)];
    for (int skip = index % linesPerCheckpoint; skip > 0; --skip) start = lineEnd(start) + 1;
    return start;
}

// The view points into the buffer, so the next read or assign invalidates it.
std::string_view MessageText::line(int index) const {
    const char* start = lineStart(index);
    return {start, static_cast<std::size_t>(lineEnd(start) - start)};
}
