// Freed memory kept in the process for reuse instead of going back to the system at once.
// Mesa's software driver frees and re-allocates megabytes of vertex upload and scene buffers
// every frame; with glibc's adaptive limits that memory was handed back and then faulted in
// and zeroed afresh each frame. Called before a GL context is made; changes no GL state.
#pragma once

void keepFreedMemoryForReuse();
