# The one test of a tree configured without tests: it fails and says how to get them.
message(FATAL_ERROR "This build has no tests (VELK_BUILD_TESTS is OFF). Run scripts/test, or "
                    "configure with -DVELK_BUILD_TESTS=ON after scripts/setup test.")
