/*
 * Answers as a machine without sound devices: the list is empty, opening fails with a reason and
 * leaves the buffer size as asked, and the stream controls do nothing.
 */
#include "platformSound.h"

// The page has no sound yet.
std::vector<sparkfield::PlatformSoundDevice> sparkfield::platformSoundDevices() { return {}; }

bool sparkfield::platformSoundOpen(int, int, int, int, int&, PlatformSoundCallback, std::string& why) {
    why = "the browser's sound is not built yet";
    return false;
}

bool sparkfield::platformSoundIsOpen() { return false; }
void sparkfield::platformSoundStart() {}
void sparkfield::platformSoundStop() {}
void sparkfield::platformSoundClose() {}
