#pragma once
// What becomes of a file the layer saved for a program (a frame, an image). On the desktop it stays where it was
// written. In the browser, whose files live in the page's memory, the page hands it to the user as a download
// under its file name, except a file in the temporary folder (/tmp), which stays in the page as the program's own
// working file to read back.
#include <string>

namespace sparkfield {

void platformDeliverSavedFile(const std::string& path);

}  // namespace sparkfield
