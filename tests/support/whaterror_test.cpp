/*
 * Checks that CWhatError gives back a short message unchanged from what() and keeps only the first
 * 255 characters of a longer one.
 */
#include "support/whaterror.h"

#include <gtest/gtest.h>

TEST(WhatError, KeepsShortMessageWhole) {
    CWhatError error("octal value is too large");
    EXPECT_STREQ(error.what(), "octal value is too large");
}

TEST(WhatError, CutsLongMessageAt255Characters) {
    std::string message(255, 'a');
    message += std::string(45, 'b');
    CWhatError error(message);
    EXPECT_EQ(std::string(error.what()), std::string(255, 'a'));
}
