/*
 * Names every grammar element of the converter as an enumerator whose value is the element's entry
 * in the element table. The names are written once, in the TEXT2HTML_GRAMMAR_ELEMENTS list. That
 * list is an X-macro: it applies whatever macro it is given to each name, in a fixed order. The
 * enum expands it with a helper that emits one enumerator per name, between five fixed runtime
 * entries and a closing End. This places the 138 grammar elements at 5 (Sem0_of_Text2Html) to 142
 * (Sem0_of_SplitListItem). ScanNumber turns an element into the number a scan passes for it, which
 * is its entry plus one.
 */
#pragma once
/// The elements of the converter's grammar (its repetitions, options, alternatives, branches,
/// conditions and actions), by their entries in the element table that names them in messages.

namespace loom::text2html {

// Each element in table order, from entry 5; an element is named by its kind and running
// number (Sem action, Opt option, Rep repetition, OptRep optional repetition, Alt
// alternative, If branch, Cond condition), "_of_" and the element or production it is part of.
#define TEXT2HTML_GRAMMAR_ELEMENTS(X)                                                                        \
    X(Sem0_of_Text2Html)                                                                                     \
    X(Sem1_of_Text2Html)                                                                                     \
    X(Sem0_of_OptRep0_of_Content)                                                                            \
    X(OptRep0_of_Content)                                                                                    \
    X(OptRep2_of_OptRep1_of_Content)                                                                         \
    X(OptRep1_of_Content)                                                                                    \
    X(Alt0_of_OptRep4_of_OptRep3_of_Content)                                                                 \
    X(OptRep4_of_OptRep3_of_Content)                                                                         \
    X(Sem1_of_OptRep3_of_Content)                                                                            \
    X(OptRep3_of_Content)                                                                                    \
    X(If2_of_If1_of_If0_of_PartOfText)                                                                       \
    X(If1_of_If0_of_PartOfText)                                                                              \
    X(If0_of_PartOfText)                                                                                     \
    X(Alt0_of_Spacer)                                                                                        \
    X(Sem0_of_Alt0_of_Spacer)                                                                                \
    X(Sem0_of_Alt0_of_Rep0_of_Unformatted)                                                                   \
    X(Opt0_of_Alt0_of_Rep0_of_Unformatted)                                                                   \
    X(Alt0_of_Rep0_of_Unformatted)                                                                           \
    X(Sem1_of_Alt0_of_Rep0_of_Unformatted)                                                                   \
    X(Opt1_of_Alt0_of_Rep0_of_Unformatted)                                                                   \
    X(Sem2_of_Alt0_of_Rep0_of_Unformatted)                                                                   \
    X(Rep0_of_Unformatted)                                                                                   \
    X(Sem0_of_List)                                                                                          \
    X(Sem1_of_List)                                                                                          \
    X(Sem2_of_List)                                                                                          \
    X(Sem3_of_Rep0_of_List)                                                                                  \
    X(Sem4_of_Alt0_of_Rep0_of_List)                                                                          \
    X(Alt0_of_Rep0_of_List)                                                                                  \
    X(Rep0_of_List)                                                                                          \
    X(Sem5_of_List)                                                                                          \
    X(Sem0_of_Paragraphs)                                                                                    \
    X(Opt0_of_Paragraphs)                                                                                    \
    X(Sem1_of_OptRep0_of_Paragraphs)                                                                         \
    X(Opt1_of_OptRep0_of_Paragraphs)                                                                         \
    X(Opt2_of_OptRep0_of_Paragraphs)                                                                         \
    X(OptRep0_of_Paragraphs)                                                                                 \
    X(Sem2_of_Paragraphs)                                                                                    \
    X(Sem0_of_Table)                                                                                         \
    X(Sem1_of_If0_of_Table)                                                                                  \
    X(If0_of_Table)                                                                                          \
    X(Sem2_of_Table)                                                                                         \
    X(Sem0_of_Title)                                                                                         \
    X(Sem1_of_Alt0_of_Title)                                                                                 \
    X(Sem2_of_Alt0_of_Title)                                                                                 \
    X(Alt0_of_Title)                                                                                         \
    X(Sem3_of_Alt0_of_Title)                                                                                 \
    X(Sem4_of_If0_of_Alt0_of_Title)                                                                          \
    X(Sem5_of_If0_of_Alt0_of_Title)                                                                          \
    X(If0_of_Alt0_of_Title)                                                                                  \
    X(Opt0_of_Line)                                                                                          \
    X(Rep0_of_ListItem)                                                                                      \
    X(Opt0_of_ListItem)                                                                                      \
    X(Cond0_of_ListItem)                                                                                     \
    X(Sem0_of_Paragraph)                                                                                     \
    X(Rep0_of_Alt0_of_Paragraph)                                                                             \
    X(Opt0_of_Alt0_of_Paragraph)                                                                             \
    X(Sem1_of_Alt0_of_Paragraph)                                                                             \
    X(Alt0_of_Paragraph)                                                                                     \
    X(Sem2_of_Alt0_of_Paragraph)                                                                             \
    X(Opt0_of_If0_of_Tbl)                                                                                    \
    X(Sem0_of_If0_of_Tbl)                                                                                    \
    X(Opt1_of_If0_of_Tbl)                                                                                    \
    X(Opt2_of_Alt0_of_OptRep0_of_If0_of_Tbl)                                                                 \
    X(Alt0_of_OptRep0_of_If0_of_Tbl)                                                                         \
    X(OptRep0_of_If0_of_Tbl)                                                                                 \
    X(Opt3_of_If0_of_Tbl)                                                                                    \
    X(Opt4_of_Alt1_of_Rep0_of_If0_of_Tbl)                                                                    \
    X(Alt1_of_Rep0_of_If0_of_Tbl)                                                                            \
    X(Rep0_of_If0_of_Tbl)                                                                                    \
    X(If0_of_Tbl)                                                                                            \
    X(Opt0_of_If0_of_Tbl_Indented)                                                                           \
    X(Sem0_of_If0_of_Tbl_Indented)                                                                           \
    X(Opt1_of_OptRep0_of_If0_of_Tbl_Indented)                                                                \
    X(Alt0_of_OptRep0_of_If0_of_Tbl_Indented)                                                                \
    X(OptRep0_of_If0_of_Tbl_Indented)                                                                        \
    X(Opt2_of_Rep0_of_If0_of_Tbl_Indented)                                                                   \
    X(Alt1_of_Rep0_of_If0_of_Tbl_Indented)                                                                   \
    X(Rep0_of_If0_of_Tbl_Indented)                                                                           \
    X(If0_of_Tbl_Indented)                                                                                   \
    X(Opt0_of_Rep0_of_TitleItems)                                                                            \
    X(Rep0_of_TitleItems)                                                                                    \
    X(Rep1_of_OptRep0_of_TitleItems)                                                                         \
    X(Opt1_of_OptRep0_of_TitleItems)                                                                         \
    X(Opt2_of_Rep2_of_OptRep0_of_TitleItems)                                                                 \
    X(Rep2_of_OptRep0_of_TitleItems)                                                                         \
    X(OptRep0_of_TitleItems)                                                                                 \
    X(Alt0_of_NSpace)                                                                                        \
    X(Alt0_of_Rep0_of_NSpaceNPm)                                                                             \
    X(Rep0_of_NSpaceNPm)                                                                                     \
    X(Sem0_of_Row)                                                                                           \
    X(Sem1_of_Rep0_of_Row)                                                                                   \
    X(Rep0_of_Row)                                                                                           \
    X(Sem2_of_Alt0_of_Rep1_of_Row)                                                                           \
    X(Alt0_of_Rep1_of_Row)                                                                                   \
    X(Sem3_of_Alt0_of_Rep1_of_Row)                                                                           \
    X(Rep1_of_Row)                                                                                           \
    X(Opt0_of_hasHeader)                                                                                     \
    X(Opt0_of_hasHeader_Indented)                                                                            \
    X(Opt0_of_Alt0_of_isEmptyLine)                                                                           \
    X(Alt0_of_isEmptyLine)                                                                                   \
    X(Opt0_of_Rep0_of_isIndentedText)                                                                        \
    X(Rep0_of_isIndentedText)                                                                                \
    X(Alt0_of_isIndentedText)                                                                                \
    X(Opt0_of_Alt0_of_isList)                                                                                \
    X(Alt0_of_isList)                                                                                        \
    X(Alt1_of_Alt0_of_isList)                                                                                \
    X(Alt2_of_If0_of_isList)                                                                                 \
    X(If0_of_isList)                                                                                         \
    X(Opt0_of_Alt0_of_isTable)                                                                               \
    X(Alt0_of_isTable)                                                                                       \
    X(Opt1_of_Alt0_of_isTable)                                                                               \
    X(Rep0_of_RowTest)                                                                                       \
    X(Opt0_of_RowTest)                                                                                       \
    X(Alt0_of_RowTest)                                                                                       \
    X(Opt1_of_RowTest)                                                                                       \
    X(Rep1_of_Alt1_of_RowTest)                                                                               \
    X(Alt1_of_RowTest)                                                                                       \
    X(Opt2_of_RowTest)                                                                                       \
    X(Sem0_of_isTitle)                                                                                       \
    X(Alt1_of_Alt0_of_isTitle)                                                                               \
    X(Alt2_of_Alt0_of_isTitle)                                                                               \
    X(Alt0_of_isTitle)                                                                                       \
    X(Opt0_of_Alt0_of_isTitle)                                                                               \
    X(Opt1_of_Alt0_of_isTitle)                                                                               \
    X(Opt2_of_Alt0_of_isTitle)                                                                               \
    X(Alt0_of_Rep0_of_PrintNSpace)                                                                           \
    X(Sem0_of_Alt0_of_Rep0_of_PrintNSpace)                                                                   \
    X(Sem1_of_Alt0_of_Rep0_of_PrintNSpace)                                                                   \
    X(Sem2_of_Alt0_of_Rep0_of_PrintNSpace)                                                                   \
    X(Rep0_of_PrintNSpace)                                                                                   \
    X(Sem0_of_Bold)                                                                                          \
    X(Sem1_of_Bold)                                                                                          \
    X(Sem0_of_Alt0_of_Link)                                                                                  \
    X(Sem1_of_Alt0_of_Link)                                                                                  \
    X(Alt0_of_Link)                                                                                          \
    X(Sem2_of_Alt0_of_Link)                                                                                  \
    X(Sem3_of_Alt0_of_Link)                                                                                  \
    X(Sem0_of_SplitListItem)

/// An element of the grammar; its value is its entry in the element table.
// The enumerators the macro makes stand in the middle of the list, which the formatter misreads.
// clang-format off
enum class Element : int {
    // Only this enumerator has an explicit value, and each later one is the previous plus one, so
    // an enumerator's value is its position in the enum. That is why the first grammar element
    // lands on 5, right behind these five runtime entries. Adding, removing or reordering an entry
    // here or in the macro list shifts the value of every element after it. That also shifts the
    // table entry each one claims and the number ScanNumber gives for it.
    Eof = 0, ///< entries 0 to 4 are the runtime's: "EOF", "EPS", "EXIT OK", "EXIT ERROR", "BREAK"
    // Eps, ExitOk, ExitError and Break take 1, 2, 3 and 4 by the implicit step, in the order the
    // runtime's names are given on Eof.
    Eps,
    ExitOk,
    ExitError,
    Break,
// Emits each name followed by a comma, so the expansion is a run of enumerators that fits between
// Break and End. The comma after the last name is what lets End follow directly. The helper exists
// only for this one expansion and is undefined straight after it, so its name does not reach any
// other user of the list.
#define TEXT2HTML_ELEMENT_ENUMERATOR(xName) xName,
    // Expands to Sem0_of_Text2Html through Sem0_of_SplitListItem, in the macro's order.
    // Sem0_of_Text2Html is 5. Alt0_of_Link, the 135th name, is 4 + 135 = 139. The last name is
    // 142, which leaves End at 143. Since End is the table's closing entry, the table holds 144
    // entries, 0 to 143. A new grammar element is added by naming it in the macro list, which
    // moves every later element up by one.
    TEXT2HTML_GRAMMAR_ELEMENTS(TEXT2HTML_ELEMENT_ENUMERATOR)
#undef TEXT2HTML_ELEMENT_ENUMERATOR
    End, ///< the empty entry that closes the table
};
// clang-format on

/// The number a scan passes for the element it decides, as the grammar's scans number them: one
/// above the element's entry (a scan deciding Alt0_of_Link, entry 139, passes 140).
constexpr int ScanNumber(Element xElement) {
    // An enum class does not convert to int implicitly, hence the cast. The + 1 raises every
    // element by one, so Eof (0) gives 1, Sem0_of_Text2Html (5) gives 6 and End (143) gives 144.
    // Because the function is constexpr, its result can appear in constant expressions such as
    // case labels. The result follows the enumerator values, so any shift in the enum changes the
    // scan number of every element after the shift.
    return static_cast<int>(xElement) + 1;
}

} // namespace loom::text2html
