// Filling in an Error where a caller asked for one.
#pragma once

#include <string>
#include <utility>

#include "velk/error.h"

namespace velk {

// Stores code and message in *error when error is given. Returns false, so that a failing
// function can end with "return Fail(...)".
inline bool Fail(ErrorCode code, std::string message, Error* error) {
  if (error) *error = {code, std::move(message)};
  return false;
}

}  // namespace velk
