/*
 * Closes the file unread and reports failure through the callback before returning.
 */
#include "platformSoundFile.h"

void sparkfield::platformDecodeSound(std::FILE* file, SoundDecoded done) {
    std::fclose(file);
    done(nullptr, "the browser's sound is not built yet");
}
