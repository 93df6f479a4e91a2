#pragma once
// Whether an address lies on the calling thread's stack: an object there dies with its function, so it must not be
// handed to something that deletes it.

namespace sparkfield {

bool platformOnThisThreadsStack(const void* address);

}  // namespace sparkfield
