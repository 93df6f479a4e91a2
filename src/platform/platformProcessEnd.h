#pragma once
// Ends the process with a status, as the end of a program's exit path: std::exit on the desktop; in the browser the
// page's program ends too (its frames stop, the page learns the status), which a plain exit does not do while the
// browser calls its frames.

namespace sparkfield {

[[noreturn]] void platformEndProcess(int status);

}  // namespace sparkfield
