#pragma once
// Shared helpers of the project-file tests: the fixtures and a text edit that fails loudly.

#include <string>

/// Path of a fixture below tests/data/project.
std::string ProjectFixturePath(const std::string& xName);

/// The fixture's text as the loader reads it (CR LF as LF).
std::string ReadProjectFixture(const std::string& xName);

/// The whole file, bytes unchanged.
std::string ReadBytes(const std::string& xPath);

/// Writes xText as the file xPath, each LF written as CR LF, as a project file stores lines.
void WriteCrLf(const std::string& xPath, const std::string& xText);

/// xText with the first xFrom replaced by xTo; the test fails when xFrom is not there.
std::string Replaced(std::string xText, const std::string& xFrom, const std::string& xTo);
