#pragma once

// When freed memory goes back to the system.
namespace Heap {

// A software rasteriser frees and reallocates its bins every frame. If that memory goes back each time, the page
// faults triple the frame time.
void KeepFreedMemory();
// For after a burst that will not soon come again.
void ReturnFreedMemory();

}  // namespace Heap
