#pragma once

// A file-size limit (ulimit -f) would end the program with SIGXFSZ in the middle
// of a write. Ignored, the write fails with EFBIG and is reported like any other.
void reportFileSizeLimitAsWriteError();
