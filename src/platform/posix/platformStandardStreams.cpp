/*
 * Fills closed descriptors among 0 to 2 in ascending order, so that each open lands on the number
 * just found closed, and guards whole lines with stdout's own stream lock.
 */
#include "../platformStandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

void sparkfield::platformOpenClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1) continue;
        // open returns the lowest free descriptor, which is this one.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened != descriptor && opened != -1) close(opened);
    }
}

void sparkfield::platformLockStandardOutput() { flockfile(stdout); }

void sparkfield::platformUnlockStandardOutput() { funlockfile(stdout); }
