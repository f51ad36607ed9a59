// How the process's heap treats what is freed.
#pragma once

namespace base {

/// Lets the heap keep a large block of freed memory for later use instead of handing it back to the system at once.
/// Opening a score of a few thousand bars frees tens of megabytes at a time. Handed back, those pages fault in
/// again, and are cleared, on the next opening or layout; that costs more the larger the score. Kept, they are
/// reused. For each program's start, before its work begins.
void keepFreedHeap();

} // namespace base
