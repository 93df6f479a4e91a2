#include "../platformWindowWatch.h"

#include <windows.h>

#include <atomic>

// The window's procedure is replaced by one that notes its destruction and the keyboard's focus lost, then hands
// every message on to the procedure it had (freeglut's).
namespace {

WNDPROC previous = nullptr;
std::atomic<bool> destroyed{false}, lostFocus{false};

LRESULT CALLBACK watchingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) destroyed.store(true);
    if (message == WM_KILLFOCUS) lostFocus.store(true);
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

void watch(HWND window) {
    if (!window || previous) return;
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchingProcedure)));
}

}  // namespace

void sparkfield::platformWatchCurrentWindow() { watch(WindowFromDC(wglGetCurrentDC())); }

void sparkfield::platformWatchCurrentWindow(unsigned long) { platformWatchCurrentWindow(); }

bool sparkfield::platformWatchedWindowDestroyed() { return destroyed.load(); }

bool sparkfield::platformWatchedWindowLostFocus() { return lostFocus.exchange(false); }
