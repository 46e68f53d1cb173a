#pragma once
#include <gtest/gtest.h>

// gtest reads back what a test wrote to standard error by pointing file descriptor 2 at a
// file. The WebAssembly build's C library writes stderr past its file table, so nothing
// can be read back there; that build defines LEXIDECK_NO_STDERR_CAPTURE and such tests skip.
#ifdef LEXIDECK_NO_STDERR_CAPTURE
#define SKIP_UNLESS_STDERR_CAN_BE_CAPTURED()                                                       \
    GTEST_SKIP() << "this build cannot point standard error at a file, so what the code under " \
                    "test writes there cannot be read back"
#else
#define SKIP_UNLESS_STDERR_CAN_BE_CAPTURED() static_cast<void>(0)
#endif
