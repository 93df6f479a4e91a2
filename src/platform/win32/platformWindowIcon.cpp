/*
 * Turns RGBA pixels into an icon for the window whose GL context is current on the calling thread.
 */
#include "../platformWindowIcon.h"

#include <windows.h>

#include <vector>

// The pixels as a 32-bit icon (its colour bitmap in BGRA, rows from the top, and an empty mask: alpha decides), set
// as the window's small and large icon.
void sparkfield::platformSetCurrentWindowIcon(const unsigned char* rgba, int width, int height) {
    // Without a current context there is no device context, so no window, and nothing is set.
    const HWND window = WindowFromDC(wglGetCurrentDC());
    if (!window || width <= 0 || height <= 0) return;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = width;
    // A negative height lays the rows from the top, so pixel k of rgba is pixel k here.
    header.bV5Height = -height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00ff0000;
    header.bV5GreenMask = 0x0000ff00;
    header.bV5BlueMask = 0x000000ff;
    header.bV5AlphaMask = 0xff000000;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return;
    auto* out = static_cast<unsigned char*>(bits);
    for (int k = 0; k < width * height; ++k) {
        // Red and blue trade places: the RGBA bytes 10, 20, 30, 255 are stored as 30, 20, 10, 255.
        out[4 * k] = rgba[4 * k + 2];
        out[4 * k + 1] = rgba[4 * k + 1];
        out[4 * k + 2] = rgba[4 * k];
        out[4 * k + 3] = rgba[4 * k + 3];
    }
    const HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = colour;
    const HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted whether or not it succeeded.
    DeleteObject(colour);
    DeleteObject(mask);
    if (!icon) return;
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}
