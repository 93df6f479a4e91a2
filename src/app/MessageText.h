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
    // Calls use(index, line) for the lines first to last in order, finding the first one only once: the way to
    // walk many lines.
    template <class Use>
    void forEachLine(int first, int last, Use use) const {
        const char* start = first <= last ? lineStart(first) : nullptr;
        for (int index = first; index <= last; ++index) {
            const char* end = lineEnd(start);
            use(index, std::string_view(start, static_cast<std::size_t>(end - start)));
            start = end + 1;
        }
    }

private:
    static constexpr int linesPerCheckpoint = 64;
    void append(std::string_view line);
    const char* lineStart(int index) const;
    // Every line ends with a line feed, so the search finds one.
    const char* lineEnd(const char* from) const;

    std::string bytes;  // every line followed by a line feed
    std::vector<std::uint32_t> checkpoints;
    int lineCount = 0;
};
