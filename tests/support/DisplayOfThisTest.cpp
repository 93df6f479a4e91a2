// A test on the display takes a display of its own from the pool scripts/with-display started, before anything
// connects to one, and holds it until the process ends: SPARKFIELD_DISPLAYS lists the displays' numbers, and a
// lock file per display in SPARKFIELD_DISPLAY_LOCKS says which are taken. Where every display is taken, the test
// waits for one to be let go. Run outside the pool, it keeps the DISPLAY it was given.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const bool displayOfItsOwn = [] {
    const char* pool = std::getenv("SPARKFIELD_DISPLAYS");
    const char* locks = std::getenv("SPARKFIELD_DISPLAY_LOCKS");
    if (!pool || !locks) return false;
    std::vector<std::string> numbers;
    std::istringstream in(pool);
    for (std::string number; in >> number;) numbers.push_back(number);
    for (;;) {
        for (const std::string& number : numbers) {
            // Held open for the rest of the process; not passed on to the programs the test starts.
            const int lock =
                open((std::string(locks) + "/display-" + number + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) {
                setenv("DISPLAY", (":" + number).c_str(), 1);
                // The programs the test starts (and a death test's own run) stay on this display.
                unsetenv("SPARKFIELD_DISPLAYS");
                return true;
            }
            if (lock >= 0) close(lock);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}();

}  // namespace
