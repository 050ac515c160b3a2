#pragma once
/// The line forms of the project file shared by its section writers and readers: key lines
/// ended by CR LF, entries of a table section, flags as "1" or "0", and the tolerant reading
/// of numbers and flags.

#include <ostream>
#include <string_view>

/// Writes xText and the project file's line end, CR LF.
void WriteLine(std::ostream& xOut, std::string_view xText = {});

/// Writes a key line: key, separator and value, then CR LF. A CR or LF in the value is
/// written as a blank, so that a value cannot break the file into further lines.
void WriteKey(std::ostream& xOut, std::string_view xKey, std::string_view xValue,
              std::string_view xSeparator = " = ");

/// Writes the entries of a section: each row's key lines (written by xWriteKeys) followed
/// by an empty line, and one more empty line after the last.
template <class TRows, class TWriteKeys>
void WriteEntries(std::ostream& xOut, const TRows& xRows, TWriteKeys xWriteKeys) {
    for (const auto& row : xRows) {
        xWriteKeys(row);
        WriteLine(xOut);
    }
    WriteLine(xOut);
}

/// "1" for true, "0" for false.
const char* FlagText(bool xFlag);

/// A number the project grammar gave as digits (it refuses one beyond the range of int); any
/// other text reads as 0.
int ReadNumber(std::string_view xText);

/// True when the text holds a digit other than 0, however long it is.
bool ReadFlag(std::string_view xText);
