// The demo with hostile data/readme.txt files: it starts, shows what the reading rules say, keeps running and
// ends with status 0 on Escape.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

namespace {

// The limit is 1 MiB (1024 * 1024 bytes). The text ends in a newline so that expected outputs can
// be built by joining such lines, and it must match the demo's output byte for byte.
constexpr const char* cutAtEnd = "OF_WARNING: readme.txt: only its first 1048576 bytes are shown\n";
// Expected only where a line among the bytes kept is longer than 4096. It comes after cutAtEnd
// when both apply, since the whole output is compared in order.
constexpr const char* linesCut = "OF_WARNING: readme.txt: only the first 4096 bytes of each line are shown\n";

// One kind of readme: how to put it on disk, and what the demo must then show and print.
struct HostileCase {
    const char* name;
    // Called with the path the readme should have, before the demo starts. A case that does
    // nothing leaves no readme there.
    std::function<void(const std::filesystem::path& readme)> make;
    // Whether the text box is expected on screen. An empty file still gives a box; a missing one,
    // a directory, a pipe or a device does not.
    bool box;
    // The complete expected output. Cases that leave this value out expect demo::warningLine
    // alone, with no line about cutting.
    std::string output = demo::warningLine;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages; otherwise
// it would fall back to dumping the object's bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// Binary mode and the string's own length keep NUL bytes, CR and LF as given. The stream is a
// temporary, so the file is flushed and closed before this returns and the demo can read all of
// it.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class HostileReadme : public ::testing::TestWithParam<std::tuple<OnWindow, HostileCase>> {};

}  // namespace

// Each case runs under both windows: the file is made, the demo started on its folder, the picture
// checked once it has settled, and then Escape must end it with the exact output expected.
TEST_P(HostileReadme, TheDemoShowsWhatTheRulesSayAndKeepsRunning) {
    const auto& [window, c] = GetParam();
    // Declared outside the inner block, so the folder outlives the program that reads from it.
    const TemporaryDataFolder folder;
    c.make(folder.readme());
    {
        RunningDemo program(window, folder.directory());
        // Once the starting particles are gone, the box's left side crosses the window's middle row.
        const WindowView view = demo::lookOnceParticlesAreGone(program);
        // A leftover particle could colour the pixels sampled below, so the test stops here if any
        // remain.
        ASSERT_EQ(demo::shownParticleCount(view), 0);
        // Compares two truths, so it fails both when an expected box is absent and when an
        // unexpected one appears.
        EXPECT_EQ(view.at(demo::boxLeft, demo::windowHeight / 2) == demo::white, c.box);
        EXPECT_EQ(view.at(640, 700), demo::black);
        // Checked before the key is sent, so that a demo which had already ended by itself is not
        // taken for one that obeyed Escape.
        EXPECT_TRUE(program.running());
        program.key("Escape");
        EXPECT_EQ(program.waitForExit(), 0);
        // Read after the exit, when nothing more can be written. Equality also catches a warning
        // that is repeated or one too many.
        EXPECT_EQ(program.output(), c.output);
    }
}

// Two windows times fourteen files make 28 tests.
INSTANTIATE_TEST_SUITE_P(Files, HostileReadme,
                         ::testing::Combine(::testing::Values(glutWindow, glfwWindow),
                                            ::testing::Values(HostileCase{"missing",
                                                                          [](const std::filesystem::path&) {}, false},
                                                              HostileCase{"empty",
                                                                          [](const std::filesystem::path& p) {
                                                                              writeBytes(p, "");
                                                                          },
                                                                          true},
                                                              HostileCase{"directory",
                                                                          [](const std::filesystem::path& p) {
                                                                              std::filesystem::create_directory(p);
                                                                          },
                                                                          false},
                                                              HostileCase{"nul_bytes",
                                                                          [](const std::filesystem::path& p) {
                                                                              // The length 8 is needed: built from the literal
                                                                              // alone, the string would stop at the first NUL and
                                                                              // hold just "a". The last NUL follows the newline,
                                                                              // so it forms an unterminated final line.
                                                                              writeBytes(
                                                                                  p, std::string("a\0b\0\0c\n\0", 8));
                                                                          },
                                                                          true},
                                                              HostileCase{"invalid_utf8",
                                                                          [](const std::filesystem::path& p) {
                                                                              // Bytes that never occur in UTF-8, a lead byte
                                                                              // followed by "(", a three-byte sequence cut short
                                                                              // by the newline, and a lone continuation byte at
                                                                              // the end.
                                                                              writeBytes(
                                                                                  p, "\xff\xfe\xc3\x28\xe2\x82\n\x80");
                                                                          },
                                                                          true},
                                                              HostileCase{"cr_lf_and_lone_cr",
                                                                          [](const std::filesystem::path& p) {
                                                                              // Holds CR LF pairs, a CR in the middle of a line
                                                                              // and a CR as the very last byte.
                                                                              writeBytes(p, "a\r\nb\rc\r\n\r");
                                                                          },
                                                                          true},
                                                              HostileCase{"one_10_mb_line",
                                                                          [](const std::filesystem::path& p) {
                                                                              // Breaks both limits: 10485760 bytes are cut to
                                                                              // 1048576, and what is left is still one line far
                                                                              // above 4096.
                                                                              writeBytes(p, std::string(
                                                                                                10 * 1024 * 1024, 'W'));
                                                                          },
                                                                          true,
                                                                          std::string(cutAtEnd) + linesCut +
                                                                              demo::warningLine},
                                                              HostileCase{"a_million_lines",
                                                                          [](const std::filesystem::path& p) {
                                                                              // About 11.9 million bytes, but no line is longer
                                                                              // than 12, so only the cut at the end is reported.
                                                                              // The stream closes when the lambda returns, before
                                                                              // the demo starts.
                                                                              std::ofstream file(p, std::ios::binary);
                                                                              for (int i = 0; i < 1000000; ++i)
                                                                                  file << "line " << i << "\n";
                                                                          },
                                                                          true,
                                                                          std::string(cutAtEnd) + demo::warningLine},
                                                              HostileCase{
                                                                  "32_mb_of_empty_lines",
                                                                  [](const std::filesystem::path& p) {
                                                                      // The opposite extreme to one long line: the first
                                                                      // 1048576 bytes alone are as many empty lines, none
                                                                      // of them cut.
                                                                      writeBytes(p,
                                                                                 std::string(32 * 1024 * 1024, '\n'));
                                                                  },
                                                                  true, std::string(cutAtEnd) + demo::warningLine},
                                                              HostileCase{
                                                                  "a_128_mb_line_of_nul_bytes",
                                                                  [](const std::filesystem::path& p) {
                                                                      // NUL bytes count towards a line's length like
                                                                      // others, so this is cut twice just as the line of
                                                                      // letters is.
                                                                      writeBytes(p,
                                                                                 std::string(128 * 1024 * 1024, '\0'));
                                                                  },
                                                                  true,
                                                                  std::string(cutAtEnd) + linesCut + demo::warningLine},
                                                              HostileCase{
                                                                  "a_20_gb_sparse_file",
                                                                  [](const std::filesystem::path& p) {
                                                                      // resize_file needs an existing file, hence the
                                                                      // empty write first.
                                                                      writeBytes(p, "");
                                                                      // 20ull << 30 is 21474836480 bytes, too large for an
                                                                      // int shift. The added range reads as zeros and, on
                                                                      // a file system with holes, takes almost no disk
                                                                      // space, so the output equals that of the NUL line.
                                                                      std::filesystem::resize_file(p, 20ull << 30);
                                                                  },
                                                                  true,
                                                                  std::string(cutAtEnd) + linesCut + demo::warningLine},
                                                              // A pipe no one writes to, and endless devices, are no
                                                              // file: opening them must not wait or read forever.
                                                              HostileCase{"a_named_pipe_without_a_writer",
                                                                          [](const std::filesystem::path& p) {
                                                                              ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
                                                                          },
                                                                          false},
                                                              HostileCase{"a_link_to_dev_zero",
                                                                          [](const std::filesystem::path& p) {
                                                                              // Opening the path follows the link to a device that
                                                                              // never reaches an end, so waiting for end of file
                                                                              // would never finish.
                                                                              std::filesystem::create_symlink(
                                                                                  "/dev/zero", p);
                                                                          },
                                                                          false},
                                                              HostileCase{"a_link_to_dev_urandom",
                                                                          [](const std::filesystem::path& p) {
                                                                              // Endless too, but with varying bytes, newlines
                                                                              // among them, instead of one unbroken line of zeros.
                                                                              std::filesystem::create_symlink(
                                                                                  "/dev/urandom", p);
                                                                          },
                                                                          false})),
                         [](const ::testing::TestParamInfo<std::tuple<OnWindow, HostileCase>>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique; the window's name in front tells the
                             // two runs of a file apart.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
