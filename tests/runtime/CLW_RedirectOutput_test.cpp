/*
 * Exercises CLW_RedirectOutput. While redirected, a stream's output goes to another buffer, and it
 * returns to the stream's own buffer on Restore or on destruction. Redirecting twice still
 * restores the stream's own buffer, not the first replacement.
 */
#include "runtime/CLW_RedirectOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CLW_RedirectOutput, SendsOutputElsewhereAndBack) {
    std::ostringstream stream;
    std::stringbuf other;
    {
        loom::CLW_RedirectOutput<char> redirector(stream);
        stream << "a";
        redirector.Redirect(&other);
        EXPECT_TRUE(redirector.IsRedirected());
        stream << "b";
        redirector.Restore();
        EXPECT_FALSE(redirector.IsRedirected());
        stream << "c";
    }
    EXPECT_EQ(stream.str(), "ac");
    EXPECT_EQ(other.str(), "b");
}

TEST(CLW_RedirectOutput, ASecondRedirectionKeepsTheStreamsOwnBuffer) {
    std::ostringstream stream;
    std::stringbuf first;
    std::stringbuf second;
    loom::CLW_RedirectOutput<char> redirector(stream);
    redirector.Redirect(&first);
    stream << "1";
    // The second Redirect must not record first as the buffer to return to; otherwise "3" would
    // land in first.
    redirector.Redirect(&second);
    stream << "2";
    redirector.Restore();
    stream << "3";
    EXPECT_EQ(first.str(), "1");
    EXPECT_EQ(second.str(), "2");
    EXPECT_EQ(stream.str(), "3");
}

TEST(CLW_RedirectOutput, DestructionRestoresTheStream) {
    std::ostringstream stream;
    std::stringbuf other;
    {
        loom::CLW_RedirectOutput<char> redirector(stream);
        // The scope ends without Restore, yet the stream gets its own buffer back, so x is not
        // written into other.
        redirector.Redirect(&other);
    }
    stream << "x";
    EXPECT_EQ(stream.str(), "x");
    EXPECT_EQ(other.str(), "");
}

} // namespace
