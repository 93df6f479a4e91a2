#pragma once
/// @file
/// The key codes a program receives in keyPressed and keyReleased and in the key events: an ordinary key is its
/// character's byte (0-255, so Ctrl+A is 1), a special key is one of the OF_KEY_ codes below (256 and up).

constexpr int OF_KEY_BACKSPACE = 8;
constexpr int OF_KEY_TAB = 9;
constexpr int OF_KEY_RETURN = 13;
constexpr int OF_KEY_ESC = 27;
constexpr int OF_KEY_DEL = 127;

/// Special keys: the code GLUT gives the key, plus 256.
constexpr int OF_KEY_SPECIAL = 256;
constexpr int OF_KEY_F1 = OF_KEY_SPECIAL + 1;
constexpr int OF_KEY_F2 = OF_KEY_SPECIAL + 2;
constexpr int OF_KEY_F3 = OF_KEY_SPECIAL + 3;
constexpr int OF_KEY_F4 = OF_KEY_SPECIAL + 4;
constexpr int OF_KEY_F5 = OF_KEY_SPECIAL + 5;
constexpr int OF_KEY_F6 = OF_KEY_SPECIAL + 6;
constexpr int OF_KEY_F7 = OF_KEY_SPECIAL + 7;
constexpr int OF_KEY_F8 = OF_KEY_SPECIAL + 8;
constexpr int OF_KEY_F9 = OF_KEY_SPECIAL + 9;
constexpr int OF_KEY_F10 = OF_KEY_SPECIAL + 10;
constexpr int OF_KEY_F11 = OF_KEY_SPECIAL + 11;
constexpr int OF_KEY_F12 = OF_KEY_SPECIAL + 12;
constexpr int OF_KEY_LEFT = OF_KEY_SPECIAL + 100;
constexpr int OF_KEY_UP = OF_KEY_SPECIAL + 101;
constexpr int OF_KEY_RIGHT = OF_KEY_SPECIAL + 102;
constexpr int OF_KEY_DOWN = OF_KEY_SPECIAL + 103;
constexpr int OF_KEY_PAGE_UP = OF_KEY_SPECIAL + 104;
constexpr int OF_KEY_PAGE_DOWN = OF_KEY_SPECIAL + 105;
constexpr int OF_KEY_HOME = OF_KEY_SPECIAL + 106;
constexpr int OF_KEY_END = OF_KEY_SPECIAL + 107;
constexpr int OF_KEY_INSERT = OF_KEY_SPECIAL + 108;
/// The modifier keys, for ofKeyIsDown only: pressed alone they reach neither keyPressed nor the key events. Each
/// stands for the key on either side.
constexpr int OF_KEY_SHIFT = OF_KEY_SPECIAL + 0x70;
constexpr int OF_KEY_CONTROL = OF_KEY_SPECIAL + 0x72;
constexpr int OF_KEY_ALT = OF_KEY_SPECIAL + 0x74;
