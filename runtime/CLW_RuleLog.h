#pragma once
/// Records of a parse state's two stacks: the rule log (one entry per entered rule) and the
/// inclusion stack (one entry per token found through an included composite scanner).

#include "runtime/CLW_Scanner.h"
#include "runtime/CLW_SkipScanner.h"

namespace loom {

/// One entered rule: what applies to the text behind it and where it began.
struct prod_log {
    CLW_Scanner<char>* scanner;         ///< the rule's end scanner, or null
    CLW_SkipScanner<char>* skipScanner; ///< the rule's skip scanner, or null
    unsigned char mode;                 ///< scan mode; 2 marks a rule entered through an inclusion
    const char* fullStart;              ///< end of the current token at entry
    const char* start;                  ///< begin of the look-ahead token at entry
    const char* end;                    ///< begin of the look-ahead token at entry
};

/// One token found through an included composite scanner.
struct incl {
    int index;                          ///< inclusion value the composite scan reported
    CLW_Scanner<char>* scanner;         ///< composite scanner that found the token
    CLW_SkipScanner<char>* skipScanner; ///< skip scanner in force then
    unsigned char mode;                 ///< scan mode in force then
    int exitCount;                      ///< rules left while this entry was on top
};

} // namespace loom
