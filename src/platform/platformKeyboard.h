#pragma once
// The keyboard of the current GL context's display connection, for a window toolkit that reports characters and not
// keys (GLUT).

namespace sparkfield {

// Asks the X server to report a held key as repeated presses and one release at the end (XKB's detectable
// auto-repeat), instead of the release/press pair it sends for each repeat by default. Nothing where the server
// lacks XKB.
void platformReportHeldKeysAsRepeatedPresses();
// The key (X key code, 8-255) that types a character code as GLUT reports it: a Latin-1 character, a control
// character of Ctrl+letter, Backspace, Tab, Return, Escape or Delete; 0 where none does. A press and its release
// name the same key even when the modifiers changed in between (Shift+a pressed as A, released as a).
int platformKeyOfCharacter(int character);

}  // namespace sparkfield
