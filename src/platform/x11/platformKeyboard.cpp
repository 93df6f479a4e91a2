#include "../platformKeyboard.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

// The key symbol that types the character, or NoSymbol.
KeySym symbolOf(int character) {
    switch (character) {
        case 8:
            return XK_BackSpace;
        case 9:
            return XK_Tab;
        case 13:
            return XK_Return;
        case 27:
            return XK_Escape;
        case 127:
            return XK_Delete;
        default:
            break;
    }
    // Ctrl+a to Ctrl+z type the control characters 1 to 26.
    if (character >= 1 && character <= 26) return XK_a + (character - 1);
    // Latin-1 characters are their own key symbols.
    if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
        return static_cast<KeySym>(character);
    return NoSymbol;
}

}  // namespace

void sparkfield::platformReportHeldKeysAsRepeatedPresses() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
}

int sparkfield::platformKeyOfCharacter(int character) {
    Display* display = glXGetCurrentDisplay();
    const KeySym symbol = symbolOf(character);
    if (!display || symbol == NoSymbol) return 0;
    return XKeysymToKeycode(display, symbol);
}
