#pragma once

namespace tindrel::app {

// Every slider step rebuilds the whole model: megabytes of triangle buffers are allocated and
// freed again, many times a second. By default glibc hands large blocks straight back to the
// system and takes them again at the next rebuild, and the page faults of that round trip cost
// several times the build itself. Keeping freed memory in the process for reuse avoids them.
void keepFreedMemoryForReuse();

}  // namespace tindrel::app
