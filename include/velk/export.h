// VELK_EXPORT marks what the shared library exports. The library is built with every other
// symbol hidden, so a program reaches the interface in these headers and nothing else.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define VELK_EXPORT __attribute__((visibility("default")))
#else
#define VELK_EXPORT
#endif
