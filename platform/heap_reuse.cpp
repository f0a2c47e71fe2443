// Fixed glibc allocator limits: blocks up to 16 MB come from the heap, and up to 32 MB free at
// its top stay there (the adaptive defaults gave both back every frame).
#include "platform/heap_reuse.h"

#include <malloc.h>

void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}
