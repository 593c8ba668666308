/*
 * Tunes glibc's malloc, which then keeps up to 256 MiB free at the heap's top.
 */
#include "engine/host/Heap.h"

#include <malloc.h>

void Heap::KeepFreedMemory() { mallopt(M_TRIM_THRESHOLD, 256 << 20); }

void Heap::ReturnFreedMemory() { malloc_trim(0); }
