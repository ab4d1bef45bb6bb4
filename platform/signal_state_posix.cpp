#include "platform/signal_state.h"

namespace velk {
namespace {

SignalState signals;

}  // namespace

SignalState& Signals() { return signals; }

}  // namespace velk
