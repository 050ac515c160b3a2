// The parse tree is instantiated here, once, for both character types; the member
// definitions are split by concern into the included files.

#include "runtime/CLW_NodeBase.ipp"
#include "runtime/CLW_NodeBranches.ipp"
#include "runtime/CLW_NodeHandle.ipp"
#include "runtime/CLW_NodeMoves.ipp"
#include "runtime/CLW_NodeNavigation.ipp"
#include "runtime/CLW_NodeSearch.ipp"

namespace loom {

template class CLW_NodeBase<char>;
template class CLW_NodeBase<wchar_t>;
template class CLW_Node<char>;
template class CLW_Node<wchar_t>;

CLW_NposInit::CLW_NposInit() {
    CLW_Node<char>::MakeNposRecord();
    CLW_Node<wchar_t>::MakeNposRecord();
}

} // namespace loom
