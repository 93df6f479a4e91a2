#pragma once
// Asks the X server to report a held key as repeated presses and one release at the end (XKB's detectable
// auto-repeat) on the current GL context's display connection, instead of the release/press pair it sends for
// each repeat by default. Does nothing where the server lacks XKB.

namespace sparkfield {

void platformReportHeldKeysAsRepeatedPresses();

}  // namespace sparkfield
