#pragma once
/// @file
/// The key codes a program receives in keyPressed and keyReleased and in the key events: an ordinary key is its
/// character's byte (0-255, so Ctrl+A is 1), a special key is one of the OF_KEY_ codes below (256 and up).

constexpr int OF_KEY_BACKSPACE = 8;  ///< Backspace (Ctrl+H gives it too)
constexpr int OF_KEY_TAB = 9;        ///< Tab (and Ctrl+I)
constexpr int OF_KEY_RETURN = 13;    ///< Return and the keypad's Enter (and Ctrl+M)
constexpr int OF_KEY_ESC = 27;       ///< Escape: ends the program while ofEscapeQuitsApp() holds
constexpr int OF_KEY_DEL = 127;      ///< Delete

/// Special keys: the code GLUT gives the key, plus 256. Every OF_KEY_ code from here on is above 255.
constexpr int OF_KEY_SPECIAL = 256;
constexpr int OF_KEY_F1 = OF_KEY_SPECIAL + 1;           ///< function key F1
constexpr int OF_KEY_F2 = OF_KEY_SPECIAL + 2;           ///< function key F2
constexpr int OF_KEY_F3 = OF_KEY_SPECIAL + 3;           ///< function key F3
constexpr int OF_KEY_F4 = OF_KEY_SPECIAL + 4;           ///< function key F4
constexpr int OF_KEY_F5 = OF_KEY_SPECIAL + 5;           ///< function key F5
constexpr int OF_KEY_F6 = OF_KEY_SPECIAL + 6;           ///< function key F6
constexpr int OF_KEY_F7 = OF_KEY_SPECIAL + 7;           ///< function key F7
constexpr int OF_KEY_F8 = OF_KEY_SPECIAL + 8;           ///< function key F8
constexpr int OF_KEY_F9 = OF_KEY_SPECIAL + 9;           ///< function key F9
constexpr int OF_KEY_F10 = OF_KEY_SPECIAL + 10;         ///< function key F10
constexpr int OF_KEY_F11 = OF_KEY_SPECIAL + 11;         ///< function key F11
constexpr int OF_KEY_F12 = OF_KEY_SPECIAL + 12;         ///< function key F12
constexpr int OF_KEY_LEFT = OF_KEY_SPECIAL + 100;       ///< arrow left
constexpr int OF_KEY_UP = OF_KEY_SPECIAL + 101;         ///< arrow up
constexpr int OF_KEY_RIGHT = OF_KEY_SPECIAL + 102;      ///< arrow right
constexpr int OF_KEY_DOWN = OF_KEY_SPECIAL + 103;       ///< arrow down
constexpr int OF_KEY_PAGE_UP = OF_KEY_SPECIAL + 104;    ///< Page Up
constexpr int OF_KEY_PAGE_DOWN = OF_KEY_SPECIAL + 105;  ///< Page Down
constexpr int OF_KEY_HOME = OF_KEY_SPECIAL + 106;       ///< Home
constexpr int OF_KEY_END = OF_KEY_SPECIAL + 107;        ///< End
constexpr int OF_KEY_INSERT = OF_KEY_SPECIAL + 108;     ///< Insert
/// The modifier keys, for ofKeyIsDown only: pressed alone they reach neither keyPressed nor the key events. The code
/// of the key on the left stands for the key on either side; the right one's code for that key alone.
constexpr int OF_KEY_SHIFT = OF_KEY_SPECIAL + 0x70;          ///< either Shift
constexpr int OF_KEY_RIGHT_SHIFT = OF_KEY_SPECIAL + 0x71;    ///< the right Shift
constexpr int OF_KEY_CONTROL = OF_KEY_SPECIAL + 0x72;        ///< either Control
constexpr int OF_KEY_RIGHT_CONTROL = OF_KEY_SPECIAL + 0x73;  ///< the right Control
constexpr int OF_KEY_ALT = OF_KEY_SPECIAL + 0x74;            ///< either Alt
constexpr int OF_KEY_RIGHT_ALT = OF_KEY_SPECIAL + 0x75;      ///< the right Alt
constexpr int OF_KEY_SUPER = OF_KEY_SPECIAL + 0x76;          ///< either Super (the Windows or Command key)
constexpr int OF_KEY_RIGHT_SUPER = OF_KEY_SPECIAL + 0x77;    ///< the right Super
