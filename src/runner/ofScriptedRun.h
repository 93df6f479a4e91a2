#pragma once
// Scripted runs of a program (a CI job, a smoke test): SPARKFIELD_EXIT_AFTER_FRAMES=N in the environment (a whole
// number from 1) ends the program with status 0, as ofExit(0) does, while it draws its N-th frame. Anything else
// in the variable asks for nothing.

// Reads the variable and, when it asks for an end, listens to the draw event for it. ofStartApp calls it.
void ofEndAfterFramesWhenAsked();
