#include "support/memory.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define TANDREL_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TANDREL_ASAN
#endif
#endif
#ifdef TANDREL_ASAN
// The sanitizer runtime's count (declared in LLVM's sanitizer/allocator_interface.h,
// which GCC does not ship).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace memory {

#ifdef TANDREL_ASAN

bool sanitized() { return true; }

qint64 liveHeapBytes() { return qint64(__sanitizer_get_current_allocated_bytes()); }

#else

bool sanitized() { return false; }

qint64 liveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);  // small blocks, and the large ones mapped on their own
}

#endif

}  // namespace memory
