#include "engine/stop_request.h"

namespace velk {

std::atomic<bool> stopRequested{false};

}  // namespace velk
