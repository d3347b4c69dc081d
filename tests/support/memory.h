#pragma once
// What the program holds in memory, for tests that it levels off. In a build
// with AddressSanitizer it is the sanitizer's count of live heap bytes: the
// C library's count does not see the sanitizer's allocator.
#include <QtGlobal>

namespace memory {

// True in a build with AddressSanitizer.
bool sanitized();

// Bytes allocated and not yet freed.
qint64 liveHeapBytes();

}  // namespace memory
