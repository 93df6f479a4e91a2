/*
 * Fits a palette to one RGBA picture and writes the picture as indices into it. A first pass over
 * the pixels counts them and sums their channels in bins of 15-bit colour; the used bins become
 * boxes, one each or by median cuts; each box then gives one palette entry, the mean of its
 * pixels. A second pass looks up each pixel's bin to find its index, so both passes must see the
 * same pixels.
 */
#include "gifPalette.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sparkfield {
namespace {

constexpr int bins = 1 << 15;

// Keeps the top five bits of each channel, red highest: (255, 128, 8) gives 31, 16 and 1, so bin
// 31 * 1024 + 16 * 32 + 1 = 32257.
int binOf(const std::uint8_t* pixel) { return (pixel[0] >> 3) << 10 | (pixel[1] >> 3) << 5 | pixel[2] >> 3; }
int channelOf(int bin, int channel) { return (bin >> (10 - 5 * channel)) & 31; }

struct Bin {
    std::uint64_t count = 0;
    std::array<std::uint64_t, 3> sums{};
};

// A box of used bins, cut where half its pixels lie on each side along its widest channel.
struct Box {
    std::vector<int> members;
    std::uint64_t pixels = 0;
    int widest = 0;
    int spread = 0;
};

// Bins are distinct, so a spread of 0 means a single bin, which cannot be cut. On equal spreads
// the earlier channel wins.
Box boxOf(std::vector<int> members, const std::vector<Bin>& histogram) {
    Box box{std::move(members)};
    std::array<int, 3> low{31, 31, 31}, high{0, 0, 0};
    for (const int bin : box.members) {
        box.pixels += histogram[bin].count;
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channelOf(bin, c));
            high[c] = std::max(high[c], channelOf(bin, c));
        }
    }
    for (int c = 0; c < 3; ++c)
        if (high[c] - low[c] > box.spread) box.spread = high[c] - low[c], box.widest = c;
    return box;
}

std::vector<Box> cutAtMedians(std::vector<int> used, const std::vector<Bin>& histogram) {
    std::vector<Box> boxes;
    boxes.push_back(boxOf(std::move(used), histogram));
    while (boxes.size() < 256) {
        // The box with the most pixels among those that can still be cut.
        auto largest = boxes.end();
        for (auto box = boxes.begin(); box != boxes.end(); ++box)
            if (box->spread > 0 && (largest == boxes.end() || box->pixels > largest->pixels)) largest = box;
        // Not reached while more than 256 bins are used: with fewer boxes than bins, some box
        // holds two.
        if (largest == boxes.end()) break;
        const int channel = largest->widest;
        std::vector<int> members = std::move(largest->members);
        std::sort(members.begin(), members.end(),
                  [&](int a, int b) { return channelOf(a, channel) < channelOf(b, channel); });
        std::uint64_t below = 0;
        std::size_t cut = 1;
        for (; cut < members.size(); ++cut) {
            below += histogram[members[cut - 1]].count;
            if (2 * below >= largest->pixels) break;
        }
        // Keeps the upper half from being empty. Counts 1, 1, 1, 5 reach half of 8 only with the
        // last bin, so the loop ends at 4 and the cut goes back to 3.
        cut = std::min(cut, members.size() - 1);
        std::vector<int> upper(members.begin() + static_cast<std::ptrdiff_t>(cut), members.end());
        members.resize(cut);
        *largest = boxOf(std::move(members), histogram);
        // Comes after the lower half is stored, since push_back may move the boxes and leave
        // `largest` dangling.
        boxes.push_back(boxOf(std::move(upper), histogram));
    }
    return boxes;
}

}  // namespace

int gifFitPalette(const std::uint8_t* rgba, std::ptrdiff_t rowStep, int width, int height, std::uint8_t* indices,
                  int indexStride, std::uint32_t palette[256]) {
    std::vector<Bin> histogram(bins);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = rgba + y * rowStep;
        for (int x = 0; x < width; ++x, pixel += 4) {
            Bin& bin = histogram[binOf(pixel)];
            ++bin.count;
            for (int c = 0; c < 3; ++c) bin.sums[c] += pixel[c];
        }
    }
    std::vector<int> used;
    for (int bin = 0; bin < bins; ++bin)
        if (histogram[bin].count) used.push_back(bin);
    std::vector<Box> boxes;
    if (used.size() <= 256)
        for (const int bin : used) boxes.push_back(Box{{bin}, histogram[bin].count});
    else
        boxes = cutAtMedians(std::move(used), histogram);

    std::vector<std::uint8_t> indexOfBin(bins);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        std::array<std::uint64_t, 3> sums{};
        for (const int bin : boxes[k].members) {
            indexOfBin[bin] = static_cast<std::uint8_t>(k);
            for (int c = 0; c < 3; ++c) sums[c] += histogram[bin].sums[c];
        }
        // The mean is rounded to nearest by adding half the count: reds 10 and 13 sum to 23, and
        // (23 + 1) / 2 = 12. A bin of one colour gives that colour back.
        std::uint32_t colour = 0xff000000u;
        for (int c = 0; c < 3; ++c)
            colour |= static_cast<std::uint32_t>((sums[c] + boxes[k].pixels / 2) / boxes[k].pixels) << (16 - 8 * c);
        palette[k] = colour;
    }
    // Unused entries are opaque black, and so is the whole palette for an empty picture.
    std::fill(palette + boxes.size(), palette + 256, 0xff000000u);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = rgba + y * rowStep;
        std::uint8_t* index = indices + static_cast<std::ptrdiff_t>(y) * indexStride;
        for (int x = 0; x < width; ++x, pixel += 4) index[x] = indexOfBin[binOf(pixel)];
    }
    return static_cast<int>(boxes.size());
}

}  // namespace sparkfield
