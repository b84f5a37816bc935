#include "base/file_size_limit.h"

#include <csignal>

void reportFileSizeLimitAsWriteError() {
    std::signal(SIGXFSZ, SIG_IGN);
}
