#pragma once
// Tables of pixels a program's window must show, one check a line: "NAME X Y RRGGBB" (X and Y in window pixels,
// lines starting with # are comments), as examples/checks.txt and tests/pages/checks.txt keep them.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/XSession.h"

struct PixelCheck {
    int x, y;
    Screenshot::Pixel colour;
};

// The checks of the program `name` in the table at `path`.
inline std::vector<PixelCheck> checksOf(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::vector<PixelCheck> checks;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string program, hex;
        PixelCheck check{};
        if (line.empty() || line[0] == '#' || !(fields >> program >> check.x >> check.y >> hex) || program != name)
            continue;
        const long rgb = std::strtol(hex.c_str(), nullptr, 16);
        check.colour = {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xff), static_cast<int>(rgb & 0xff)};
        checks.push_back(check);
    }
    return checks;
}

// Each channel within 3, for the renderers' rounding of blended colours.
inline bool closeTo(const Screenshot::Pixel& seen, const Screenshot::Pixel& wanted) {
    return std::abs(seen.r - wanted.r) <= 3 && std::abs(seen.g - wanted.g) <= 3 && std::abs(seen.b - wanted.b) <= 3;
}
