#pragma once
// The stream the players mix into when the program opened none: two channels out at 44100 Hz on the default
// device, with no application called.

namespace sparkfield {

// Opens that stream where none is open; where it cannot be opened once, the players stay silent rather than try
// (and say so) at every play.
void ofOpenStreamForPlayers();

}  // namespace sparkfield
