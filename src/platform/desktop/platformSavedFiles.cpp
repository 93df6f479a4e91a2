#include "../platformSavedFiles.h"

// On the desktop the file is already where the program asked for it.
void sparkfield::platformDeliverSavedFile(const std::string&) {}
