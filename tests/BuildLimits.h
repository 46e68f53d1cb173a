#pragma once
#include <gtest/gtest.h>

// What some builds of the game cannot do, so that the tests that need it skip there and say
// why. The WebAssembly build run under node defines both.

// gtest reads back what a test wrote to standard error by pointing file descriptor 2 at a
// file; the WebAssembly build's C library writes stderr past its file table.
#ifdef LEXIDECK_NO_STDERR_CAPTURE
#define SKIP_UNLESS_STDERR_CAN_BE_CAPTURED()                                                       \
    GTEST_SKIP() << "this build cannot point standard error at a file, so what the code under " \
                    "test writes there cannot be read back"
#else
#define SKIP_UNLESS_STDERR_CAN_BE_CAPTURED() static_cast<void>(0)
#endif

// A full disk is played by a file size limit (setrlimit), which the WebAssembly build
// accepts and ignores.
#ifdef LEXIDECK_NO_FILE_SIZE_LIMIT
#define SKIP_UNLESS_FILE_SIZE_CAN_BE_LIMITED() \
    GTEST_SKIP() << "this build ignores file size limits, so a disk that fills cannot be played"
#else
#define SKIP_UNLESS_FILE_SIZE_CAN_BE_LIMITED() static_cast<void>(0)
#endif
