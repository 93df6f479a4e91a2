/*
 * Puts one handler in front of the process's X errors: an error is dropped during a grab, else
 * offered to the standing interest, else passed to the handler found at installation.
 */
#include "platformXErrors.h"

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

void install() {
    // A second installation would store routeXError as its own previous handler, and an unclaimed
    // error would recurse without end.
    if (installed) return;
    previousHandler = XSetErrorHandler(routeXError);
    installed = true;
}

}  // namespace

void sparkfield::platformGrabXErrors(Display* display) {
    install();
    XSync(display, False);
    grabbed = true;
}

void sparkfield::platformReleaseXErrors(Display* display) {
    // Brings in the errors of the grabbed requests while the flag still drops them.
    XSync(display, False);
    grabbed = false;
}

void sparkfield::platformSetXErrorInterest(XErrorInterest interest) {
    install();
    standingInterest = interest;
}
