/*
 * Implements the shared project-file test helpers: fixture paths under QUILL_TEST_DATA, whole-file
 * reads as text or raw bytes, CR LF writing, and a replacement that fails the test when its text
 * is missing.
 */
#include "projectfixtures.h"

#include "support/files/read.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

std::string ProjectFixturePath(const std::string& xName) {
    return std::string(QUILL_TEST_DATA) + "/project/" + xName;
}

std::string ReadProjectFixture(const std::string& xName) {
    std::string text;
    EXPECT_TRUE(FileToString(text, ProjectFixturePath(xName))) << xName;
    return text;
}

std::string ReadBytes(const std::string& xPath) {
    std::ifstream in(xPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteCrLf(const std::string& xPath, const std::string& xText) {
    std::string crlf;
    for (char c : xText)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(xPath, std::ios::binary) << crlf;
}

std::string Replaced(std::string xText, const std::string& xFrom, const std::string& xTo) {
    const std::size_t at = xText.find(xFrom);
    EXPECT_NE(at, std::string::npos) << "missing in fixture: " << xFrom;
    // The text is returned unchanged when xFrom is missing, after the failure has been recorded.
    if (at != std::string::npos) xText.replace(at, xFrom.size(), xTo);
    return xText;
}
