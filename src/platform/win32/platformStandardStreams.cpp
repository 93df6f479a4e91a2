#include "../platformStandardStreams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

// A program started without a console or with a stream closed has no handle behind that descriptor: it is opened
// on NUL, so that what is written there is simply lost. Standard output and error write their bytes as they are, a
// line ending in "\n" alone, as on Linux (in text mode the C runtime would make each "\r\n").
void sparkfield::platformOpenClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (_get_osfhandle(descriptor) >= 0) continue;
        const int opened = _open("NUL", descriptor == 0 ? _O_RDONLY : _O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            _dup2(opened, descriptor);
            _close(opened);
        }
    }
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

void sparkfield::platformLockStandardOutput() { _lock_file(stdout); }

void sparkfield::platformUnlockStandardOutput() { _unlock_file(stdout); }
