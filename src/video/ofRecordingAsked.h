#pragma once
// Any program recorded without a change to it: SPARKFIELD_RECORD=PATH in the environment (a .webm or a .gif) records
// the window's frames from the first to the program's end, as ofVideoRecorder does, at SPARKFIELD_RECORD_FPS frames
// a second (1 to 120; where it is not set 60, the frame loop's own rate unless the program asks for another). A value
// that asks for nothing recordable is the recorder's one line.

namespace sparkfield {

// Starts that recording where the environment asks for one, to end with the program. The frame loop calls it once,
// after the application's setup.
void ofRecordIfAsked();

}  // namespace sparkfield
