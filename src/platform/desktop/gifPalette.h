#pragma once
// A palette of at most 256 colours fit for one picture, and the picture in its indices: every colour kept as it is
// where the picture has no more than 256 colours of 15 bits apart (flat drawings keep their exact colours), else the
// colours cut at their medians into 256 boxes, each the mean of what it holds. No dithering: drawn edges stay crisp.
#include <cstddef>
#include <cstdint>

namespace sparkfield {

// `rgba` rows `rowStep` bytes apart (negative for rows from the bottom); `indices` rows `indexStride` bytes apart;
// `palette` as 0xAARRGGBB, opaque. Gives the number of colours used.
int gifFitPalette(const std::uint8_t* rgba, std::ptrdiff_t rowStep, int width, int height, std::uint8_t* indices,
                  int indexStride, std::uint32_t palette[256]);

}  // namespace sparkfield
