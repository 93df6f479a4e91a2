#pragma once
// The process's one X error handler. It routes each error to whoever asked for it: a scoped trap takes every
// error while it is held (a request that may be refused), then a standing interest may claim the error (the window
// watch claims those that say its window is gone); any other error goes to the handler that was there before.
#include <X11/Xlib.h>

namespace sparkfield {

// Drops every X error raised on the display until released, for requests the server may refuse. Requests made
// before are flushed first and those made within are flushed at the release, so each error meets the right rule.
void platformGrabXErrors(Display* display);
void platformReleaseXErrors(Display* display);

// Installs the route again where another library has put its own handler (or Xlib's default) in its place; the
// handler found there takes the errors nobody asked for from then on.
void platformRestoreXErrorRoute();

// The function claims an error by returning true. One interest at a time; installing it again replaces it.
using XErrorInterest = bool (*)(const XErrorEvent& error);
void platformSetXErrorInterest(XErrorInterest interest);

}  // namespace sparkfield
