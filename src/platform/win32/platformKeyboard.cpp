#include "../platformKeyboard.h"

#include <windows.h>

// Windows reports a held key as repeated presses and one release already.
void sparkfield::platformReportHeldKeysAsRepeatedPresses() {}

// The virtual key that types the character on the keyboard's layout (Ctrl+letter's control characters, Backspace,
// Tab, Return and Escape among them); 0 where none does.
int sparkfield::platformKeyOfCharacter(int character) {
    if (character < 0 || character > 255) return 0;
    if (character == 127) return VK_DELETE;
    if (character >= 1 && character <= 26 && character != 8 && character != 9 && character != 13)
        return 'A' + character - 1;
    const SHORT key = VkKeyScanA(static_cast<CHAR>(character));
    return key == -1 ? 0 : key & 0xff;
}
