/*
 * Routes Xlib's errors through one process-wide handler: dropped while grabbed, else offered to
 * the standing interest, else passed to the handler found in place. A grab and its release must
 * enclose the requests; one flag holds the state, so pairs do not nest.
 */
#include "../platformXErrors.h"

namespace {

XErrorHandler previousHandler = nullptr;
bool installed = false;
bool grabbed = false;
sparkfield::XErrorInterest standingInterest = nullptr;

int routeXError(Display* display, XErrorEvent* error) {
    if (grabbed) return 0;
    if (standingInterest && standingInterest(*error)) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

// The handler found in place keeps the errors nobody asked for.
void routeErrorsHere() {
    const XErrorHandler found = XSetErrorHandler(routeXError);
    // Keeping routeXError as its own predecessor would make it call itself without end.
    if (found != routeXError) previousHandler = found;
    installed = true;
}

}  // namespace

void sparkfield::platformRestoreXErrorRoute() {
    if (installed) routeErrorsHere();
}

void sparkfield::platformGrabXErrors(Display* display) {
    routeErrorsHere();
    // Errors of earlier requests arrive here, before the flag would drop them.
    XSync(display, False);
    grabbed = true;
}

void sparkfield::platformReleaseXErrors(Display* display) {
    // Brings in the errors of the grabbed requests while they are still dropped.
    XSync(display, False);
    grabbed = false;
}

void sparkfield::platformSetXErrorInterest(XErrorInterest interest) {
    routeErrorsHere();
    standingInterest = interest;
}
