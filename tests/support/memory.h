#pragma once
// What the program holds in memory, for tests that it levels off. In a build
// with AddressSanitizer both measures are the sanitizer's count of live heap
// bytes: its shadow memory and its quarantine of freed blocks (up to 256 MB)
// swell the resident memory for the sanitizer's own ends.
#include <QtGlobal>

namespace memory {

// True in a build with AddressSanitizer.
bool sanitized();

// Bytes allocated and not yet freed.
qint64 liveHeapBytes();

// Resident memory, in kilobytes, once the allocator has handed back the free
// pages it keeps for reuse.
qint64 residentKilobytes();

}  // namespace memory
