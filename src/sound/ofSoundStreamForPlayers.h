#pragma once
// The stream the players mix into when the program opened none: two channels out at 44100 Hz on the default
// device, with no application called.

namespace sparkfield {

// Opens that stream where none is open, and says whether a stream plays the players now: one with output
// channels, open and not lost. Where that stream cannot be opened once, the players stay silent rather than try
// at every play; that and a stream of the program's with no output are one line each, the first time.
bool ofOpenStreamForPlayers();

}  // namespace sparkfield
