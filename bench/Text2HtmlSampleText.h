#pragma once
/// A generated page text that uses every convention of the converter, for benchmarks.

#include <cstddef>
#include <string>

namespace quill::bench {

/// About xBytes of text made of paragraphs with entities, bold letters, links and
/// replacements, titles of every kind, lists, tables and unformatted regions, chosen by a
/// fixed seed so that every run converts the same text.
std::string SampleText(std::size_t xBytes);

/// About xBytes of real text: the license texts the system ships (GPL, LGPL, Apache and
/// others under /usr/share/common-licenses) one after another, repeated; the generated
/// sample when none can be read. LGPL-2.1 is left out: its form feeds end a conversion
/// as incomplete.
std::string LicenseText(std::size_t xBytes);

/// The search text that the sample uses as a replacement.
inline constexpr const char* kSampleReplacement = "Quillmark";

} // namespace quill::bench
