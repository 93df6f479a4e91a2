#pragma once
// Scripted runs of a program (a CI job, a smoke test): SPARKFIELD_EXIT_AFTER_FRAMES=N in the environment, a whole
// number from 1, ends the program with status 0, as ofExit(0) does, once its N-th frame has been shown. Any other
// value is reported in one warning line and asks for nothing; an empty one is as good as none.

namespace sparkfield {

// The frames to run for, or 0 for no end of the environment's asking. The frame loop reads it once as it starts.
int ofScriptedFrameCount();

}  // namespace sparkfield
