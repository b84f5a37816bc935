#include "testing/wait_for.h"

#include <QtCore/qtestsupport_core.h>

namespace {

constexpr int generousWaitMs = 20000;

} // namespace

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, generousWaitMs);
}
