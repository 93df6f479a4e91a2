#pragma once
// The lines of the demo's message file, read once and kept compactly: all their bytes in one buffer and where
// every 64th line starts, so that a million lines cost little more than their bytes. Only a regular file is read
// (a pipe, device, socket or directory counts as no file, like one that cannot be opened), and of it at most
// maxBytes, and of each line at most maxLineBytes: more than any screen can show.
// A file of n lines gives n + 1 lines, the last one empty, whether or not its last line ends with a line feed; an
// empty file gives one empty line. A CR just before a line's LF belongs to the line end; other bytes stay as
// they are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MessageText {
public:
    static constexpr std::size_t maxBytes = 1 << 20;
    static constexpr std::size_t maxLineBytes = 4096;

    struct ReadResult {
        bool found = false;     // a regular file was opened and read
        bool cutAtEnd = false;  // the file is longer than maxBytes
        bool linesCut = false;  // a line is longer than maxLineBytes
    };
    // Replaces the lines with those of the file at path.
    ReadResult read(const std::string& path);
    // Replaces the lines with those of a file holding these bytes (cut to maxBytes as a file would be).
    ReadResult assign(std::string_view fileContent);

    int size() const { return lineCount; }
    bool empty() const { return lineCount == 0; }
    std::string_view line(int index) const;

private:
    static constexpr int linesPerCheckpoint = 64;
    void append(std::string_view line);

    std::string bytes;  // every line followed by a line feed
    std::vector<std::uint32_t> checkpoints;
    int lineCount = 0;
};
