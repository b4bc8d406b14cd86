// Game kit: the process's standard streams. A program started with file descriptor 0, 1 or 2
// closed would hand that number to the first file it opens (the instance lock, a socket, the X
// connection), and the kit's error texts would then be written into it.
#pragma once

// Opens /dev/null on each of 0, 1 and 2 that is closed; the others are left alone. The kit's
// entry calls it before anything else.
void EnsureStandardStreamsOpen();
