// Simplex noise after Ken Perlin's design as Stefan Gustavson explains it ("Simplex noise demystified", 2005): the
// space is cut into simplices (segments, triangles, tetrahedra, pentachora), and each corner adds a gradient's
// slope weighted by a falloff that reaches 0 before the next simplex, so the sum is continuous everywhere. The
// falloff radius is 0.5 squared in every dimension (the paper's 0.6 in 3-D and 4-D leaves small jumps at simplex
// edges). Each sum is scaled so that its largest value over a dense sampling lies just inside 1, then clamped.
#include "ofNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// 0..255 shuffled by a fixed xorshift sequence, twice over so that sums of two indices need no wrapping.
const std::array<std::uint8_t, 512> permutation = [] {
    std::array<std::uint8_t, 512> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 2463534242u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::swap(table[i], table[state % static_cast<std::uint32_t>(i + 1)]);
    }
    for (int i = 0; i < 256; ++i) table[i + 256] = table[i];
    return table;
}();

constexpr float gradients3[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                     {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

constexpr float gradients4[32][4] = {
    {0, 1, 1, 1},    {0, 1, 1, -1},   {0, 1, -1, 1},   {0, 1, -1, -1}, {0, -1, 1, 1},  {0, -1, 1, -1}, {0, -1, -1, 1},
    {0, -1, -1, -1}, {1, 0, 1, 1},    {1, 0, 1, -1},   {1, 0, -1, 1},  {1, 0, -1, -1}, {-1, 0, 1, 1},  {-1, 0, 1, -1},
    {-1, 0, -1, 1},  {-1, 0, -1, -1}, {1, 1, 0, 1},    {1, 1, 0, -1},  {1, -1, 0, 1},  {1, -1, 0, -1}, {-1, 1, 0, 1},
    {-1, 1, 0, -1},  {-1, -1, 0, 1},  {-1, -1, 0, -1}, {1, 1, 1, 0},   {1, 1, -1, 0},  {1, -1, 1, 0},  {1, -1, -1, 0},
    {-1, 1, 1, 0},   {-1, 1, -1, 0},  {-1, -1, 1, 0},  {-1, -1, -1, 0}};

// Scales that bring each dimension's sums just inside [-1, 1].
constexpr float scale1 = 0.395f;
constexpr float scale2 = 70.0f;
constexpr float scale3 = 76.0f;
constexpr float scale4 = 62.0f;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// The cell index along one axis, wrapped into 0..255. Cells are reckoned in double, where the skewed sum of any
// float coordinates stays finite, and wrapped before they become ints.
int cell(double floored) { return static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)); }

int hash(int i) { return permutation[i]; }

// A corner's share: its falloff to the fourth power times its gradient's slope.
float corner(float falloff, float slope) {
    if (falloff <= 0.0f) return 0.0f;
    falloff *= falloff;
    return falloff * falloff * slope;
}

float finish(float sum, float scale) { return std::clamp(sum * scale, -1.0f, 1.0f); }

float simplex1(float x) {
    const double floored = std::floor(static_cast<double>(x));
    const int i = cell(floored);
    const float x0 = static_cast<float>(x - floored), x1 = x0 - 1.0f;
    const auto slope = [](int h, float d) {
        const float gradient = 1.0f + static_cast<float>(h & 7);
        return (h & 8) ? -gradient * d : gradient * d;
    };
    // The falloff is 1 - d^2 here, so that each corner reaches the next.
    return finish(corner(1.0f - x0 * x0, slope(hash(i), x0)) + corner(1.0f - x1 * x1, slope(hash(i + 1), x1)), scale1);
}

float simplex2(float x, float y) {
    constexpr float skew = 0.36602540378f;    // (sqrt(3) - 1) / 2
    constexpr float unskew = 0.21132486540f;  // (3 - sqrt(3)) / 6
    const double s = (static_cast<double>(x) + y) * skew;
    const double fi = std::floor(x + s), fj = std::floor(y + s);
    const float t = static_cast<float>(fi + fj) * unskew;
    const float x0 = static_cast<float>(x - (fi - t)), y0 = static_cast<float>(y - (fj - t));
    const int i1 = x0 > y0 ? 1 : 0, j1 = 1 - i1;
    const float x1 = x0 - i1 + unskew, y1 = y0 - j1 + unskew;
    const float x2 = x0 - 1.0f + 2.0f * unskew, y2 = y0 - 1.0f + 2.0f * unskew;
    const int i = cell(fi), j = cell(fj);
    const auto share = [](int h, float dx, float dy) {
        const float* g = gradients3[h % 12];
        return corner(0.5f - dx * dx - dy * dy, g[0] * dx + g[1] * dy);
    };
    return finish(share(hash(i + hash(j)), x0, y0) + share(hash(i + i1 + hash(j + j1)), x1, y1) +
                      share(hash(i + 1 + hash(j + 1)), x2, y2),
                  scale2);
}

float simplex3(float x, float y, float z) {
    constexpr float skew = 1.0f / 3.0f, unskew = 1.0f / 6.0f;
    const double s = (static_cast<double>(x) + y + z) * skew;
    const double fi = std::floor(x + s), fj = std::floor(y + s), fk = std::floor(z + s);
    const float t = static_cast<float>(fi + fj + fk) * unskew;
    const float d[3] = {static_cast<float>(x - (fi - t)), static_cast<float>(y - (fj - t)),
                        static_cast<float>(z - (fk - t))};
    // The simplex is found by the order of the offsets: the largest axis steps first.
    int rank[3] = {0, 0, 0};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) ++rank[d[a] >= d[b] ? a : b];
    const int cells[3] = {cell(fi), cell(fj), cell(fk)};
    float sum = 0.0f;
    for (int c = 0; c < 4; ++c) {
        int step[3];
        float offset[3];
        for (int a = 0; a < 3; ++a) {
            step[a] = c == 0 ? 0 : c == 3 ? 1 : rank[a] >= 3 - c;
            offset[a] = d[a] - step[a] + c * unskew;
        }
        const int h = hash(cells[0] + step[0] + hash(cells[1] + step[1] + hash(cells[2] + step[2]))) % 12;
        const float* g = gradients3[h];
        sum += corner(0.5f - offset[0] * offset[0] - offset[1] * offset[1] - offset[2] * offset[2],
                      g[0] * offset[0] + g[1] * offset[1] + g[2] * offset[2]);
    }
    return finish(sum, scale3);
}

float simplex4(float x, float y, float z, float w) {
    constexpr float skew = 0.30901699437f;    // (sqrt(5) - 1) / 4
    constexpr float unskew = 0.13819660113f;  // (5 - sqrt(5)) / 20
    const double s = (static_cast<double>(x) + y + z + w) * skew;
    const double floored[4] = {std::floor(x + s), std::floor(y + s), std::floor(z + s), std::floor(w + s)};
    const float t = static_cast<float>(floored[0] + floored[1] + floored[2] + floored[3]) * unskew;
    const float coordinates[4] = {x, y, z, w};
    float d[4];
    for (int a = 0; a < 4; ++a) d[a] = static_cast<float>(coordinates[a] - (floored[a] - t));
    int rank[4] = {0, 0, 0, 0};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) ++rank[d[a] >= d[b] ? a : b];
    int cells[4];
    for (int a = 0; a < 4; ++a) cells[a] = cell(floored[a]);
    float sum = 0.0f;
    for (int c = 0; c < 5; ++c) {
        int step[4];
        float offset[4];
        float falloff = 0.5f, slope = 0.0f;
        for (int a = 0; a < 4; ++a) step[a] = c == 0 ? 0 : c == 4 ? 1 : rank[a] >= 4 - c;
        const int h =
            hash(cells[0] + step[0] + hash(cells[1] + step[1] + hash(cells[2] + step[2] + hash(cells[3] + step[3])))) %
            32;
        for (int a = 0; a < 4; ++a) {
            offset[a] = d[a] - step[a] + c * unskew;
            falloff -= offset[a] * offset[a];
            slope += gradients4[h][a] * offset[a];
        }
        sum += corner(falloff, slope);
    }
    return finish(sum, scale4);
}

bool finite(float a, float b = 0.0f, float c = 0.0f, float d = 0.0f) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

float unsignedFrom(float signedNoise) { return signedNoise * 0.5f + 0.5f; }

}  // namespace

float ofSignedNoise(float x) { return finite(x) ? simplex1(x) : notANumber; }
float ofSignedNoise(float x, float y) { return finite(x, y) ? simplex2(x, y) : notANumber; }
float ofSignedNoise(float x, float y, float z) { return finite(x, y, z) ? simplex3(x, y, z) : notANumber; }
float ofSignedNoise(float x, float y, float z, float w) {
    return finite(x, y, z, w) ? simplex4(x, y, z, w) : notANumber;
}

float ofNoise(float x) { return unsignedFrom(ofSignedNoise(x)); }
float ofNoise(float x, float y) { return unsignedFrom(ofSignedNoise(x, y)); }
float ofNoise(float x, float y, float z) { return unsignedFrom(ofSignedNoise(x, y, z)); }
float ofNoise(float x, float y, float z, float w) { return unsignedFrom(ofSignedNoise(x, y, z, w)); }
