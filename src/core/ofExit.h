#pragma once
/// @file
/// Ending the program from within: ofExit takes the path Escape takes (the application's exit, exitEvent, the
/// application deleted, then the process ends), with the status given. Escape itself can be turned off for
/// programs that use the key.

void ofExit(int status = 0);
/// On by default: Escape ends the program with status 0 after the application and the listeners have seen the key.
void ofSetEscapeQuitsApp(bool quits);
bool ofEscapeQuitsApp();
