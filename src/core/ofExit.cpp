#include "ofExit.h"

#include <cstdlib>

namespace {

bool escapeQuits = true;

}  // namespace

// The shutdown handler that ofStartApp registered runs during exit processing.
void ofExit(int status) { std::exit(status); }

void ofSetEscapeQuitsApp(bool quits) { escapeQuits = quits; }

bool ofEscapeQuitsApp() { return escapeQuits; }
