#pragma once
// A round trip to the X server of the current GL context: when it returns, the server has handled every request
// sent so far and delivered the input it had queued (an X server handles queued input, synthetic input included,
// only when it next serves a request), so the next event poll sees all of it.

namespace sparkfield {

void platformSyncWithDisplay();

}  // namespace sparkfield
