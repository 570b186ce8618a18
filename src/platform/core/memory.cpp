/*
 * Trims glibc's heap on request; with another C library, nothing happens.
 */
#include "platform/core/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace overcoat {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace overcoat
