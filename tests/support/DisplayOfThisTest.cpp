// A test that ctest runs with a display of its own (the resource "displays", see scripts/with-display --displays)
// takes that display before anything connects to one; run otherwise, it keeps the DISPLAY it was given.
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// ctest names the display it allotted as "id:N,slots:1".
const bool displayOfItsOwn = [] {
    const char* allotted = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!allotted || std::strncmp(allotted, "id:", 3) != 0) return false;
    const std::string number(allotted + 3, std::strcspn(allotted + 3, ","));
    return setenv("DISPLAY", (":" + number).c_str(), 1) == 0;
}();

}  // namespace
