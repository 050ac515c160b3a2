/*
 * Checks tables that map node labels to member functions of an owner. A call looks up the node's
 * label, or falls back to the entry under the empty label. It calls the member through the owner
 * pointer, so overrides in a derived owner are reached. When neither label is present, the call
 * throws and no member runs.
 */
#include "runtime/CLW_Mstrfun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/CLW_Message.h"
#include "runtime/CLW_Node.h"

namespace loom {
namespace {

using Node = CLW_Node<char>;

/// A table owner whose functions record which one ran, with what.
class Writer {
public:
    virtual ~Writer() = default;
    // Each member logs its name and the node's label, then returns the log's length so a test can
    // compare the call's result.
    virtual int CountDefault(std::string& xLog, const Node& xNode) { return Log(xLog, "default", xNode); }
    virtual int CountRow(std::string& xLog, const Node& xNode) { return Log(xLog, "row", xNode); }
    virtual void Write4(std::string& xLog, const Node& xNode, bool x3, bool x4) {
        Log(xLog, "w4" + std::to_string(x3) + std::to_string(x4), xNode);
    }
    virtual void Write5(std::string& xLog, const Node& xNode, int x3, int x4, bool x5) {
        Log(xLog, "w5" + std::to_string(x3) + std::to_string(x4) + std::to_string(x5), xNode);
    }

protected:
    static int Log(std::string& xLog, const std::string& xWhat, const Node& xNode) {
        xLog += xWhat + ":" + xNode.GetLabel() + ";";
        return static_cast<int>(xLog.size());
    }
};

/// Overrides one function: a call through the table must reach it.
class DerivedWriter : public Writer {
public:
    int CountRow(std::string& xLog, const Node& xNode) override { return Log(xLog, "derived", xNode); }
};

using Counter = int (Writer::*)(std::string&, const Node&);
using Counters = CLW_Mstrfun_2<char, Writer*, int, Counter, std::string&, const Node&>;

Node Labelled(const char* xLabel) {
    Node n;
    n.SetLabel(xLabel);
    return n;
}

TEST(CLW_Mstrfun, CallsTheFunctionOfTheLabelOrOfTheEmptyLabel) {
    DerivedWriter writer;
    Counters table(&writer);
    table.insert({"", &Writer::CountDefault});
    table.insert({"Row", &Writer::CountRow});
    std::string log;
    struct Case {
        const char* label;
        const char* logged;
    };
    // Labels match exactly: "TAB", "" and lower-case "row" all reach the default, while "Row"
    // reaches the override.
    for (const Case& c : std::vector<Case>{
             {"Row", "derived:Row;"}, {"TAB", "default:TAB;"}, {"", "default:;"}, {"row", "default:row;"}}) {
        log.clear();
        const int result = table(log, Labelled(c.label));
        EXPECT_EQ(result, static_cast<int>(log.size()));
        EXPECT_EQ(log, c.logged);
    }
}

TEST(CLW_Mstrfun, VoidTablesPassEveryArgument) {
    Writer writer;
    CLW_Mvoidstrfun_4<char, Writer*, void (Writer::*)(std::string&, const Node&, bool, bool), std::string&,
                      const Node&, bool, bool>
        four(&writer);
    four.insert({"", &Writer::Write4});
    CLW_Mvoidstrfun_5<char, Writer*, void (Writer::*)(std::string&, const Node&, int, int, bool),
                      std::string&, const Node&, int, int, bool>
        five(&writer);
    five.insert({"WS", &Writer::Write5});
    five.insert({"", &Writer::Write5});
    std::string log;
    // std::to_string of a bool writes 1 or 0, so Write4 with true, false logs "w410" and Write5
    // with 3, 4, true logs "w5341".
    four(log, Labelled("Table"), true, false);
    five(log, Labelled("WS"), 3, 4, true);
    EXPECT_EQ(log, "w410:Table;w5341:WS;");
}

TEST(CLW_Mstrfun, TableWithoutTheEmptyLabelReportsAMessage) {
    Writer writer;
    Counters table(&writer);
    table.insert({"Row", &Writer::CountRow});
    std::string log;
    EXPECT_THROW(table(log, Labelled("TAB")), CLW_Message);
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace loom
