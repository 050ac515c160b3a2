/*
 * These tests fix how CLW_Plugin_WebSite behaves. A fresh plugin has an empty root labelled "root"
 * and no messages, and its output stream refuses every write. Each operation in a fixed list
 * throws a CLW_Message that names it. SwapMessages hands queued messages over in order, and a root
 * handle stays usable after its plugin is destroyed. Each test builds its own plugin, so no state
 * passes between tests.
 */
#include "site/projectfile/websiteplugin.h"

#include "runtime/CLW_Message.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(WebSitePlugin, FreshPluginHasAnEmptyRootAndNoMessages) {
    CLW_Plugin_WebSite plugin;
    const loom::CLW_Node<char> root = plugin.GetRoot();
    EXPECT_EQ(root.GetLabel(), "root");
    EXPECT_FALSE(root.HasChildren());
    EXPECT_FALSE(root.HasAttributes());
    EXPECT_FALSE(plugin.HasMessages());
    EXPECT_TRUE(plugin.UseExcept());
    EXPECT_EQ(plugin.GetDynamicScanner(), nullptr);
}

TEST(WebSitePlugin, OutputStreamAcceptsNothing) {
    CLW_Plugin_WebSite plugin;
    EXPECT_FALSE(plugin.out().good());
    plugin.out() << "text";
    EXPECT_FALSE(plugin.out().good());
}

TEST(WebSitePlugin, RefusalsNameTheOperation) {
    CLW_Plugin_WebSite p;
    // Each string is the operation name the refusal text must begin with, and it is also how a
    // call that does not throw gets reported.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"ExtraParam", [&] { p.ExtraParam(); }},
        {"ConfigParam", [&] { p.ConfigParam("x"); }},
        {"RedirectOutputBinary", [&] { p.RedirectOutputBinary("f", false); }},
        {"RedirectOutput", [&] { p.RedirectOutput(); }},
        {"PushScope", [&] { p.PushScope("s", 0); }},
        {"AddToken", [&] { p.AddToken("t", "n", 0); }},
        {"UseExcept", [&] { p.UseExcept(false); }},
        {"indent", [&] { p.indent(); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            // Reached only when the call returned normally instead of throwing.
            ADD_FAILURE() << name << " did not refuse";
        } catch (const loom::CLW_Message& e) {
            EXPECT_EQ(e.GetText(), name + " is not implemented in CLW_Plugin_WebSite");
            EXPECT_EQ(e.GetKind(), 0);
        }
    }
}

TEST(WebSitePlugin, SwapMessagesHandsOverTheCopiesInOrder) {
    CLW_Plugin_WebSite plugin;
    plugin.AddMessage(loom::CLW_Message("first", 0));
    // The end position, 2, is checked after the swap, so the handed-over entry must keep the parse
    // error's extra field.
    plugin.AddMessage(loom::CLW_ParseError("second", 1, 2, "P", "S", 5));
    CLW_Plugin_WebSite::MessageList other;
    plugin.SwapMessages(other);
    EXPECT_FALSE(plugin.HasMessages());
    ASSERT_EQ(other.size(), 2u);
    EXPECT_STREQ(other[0].GetText(), "first");
    EXPECT_STREQ(other[1].GetText(), "second");
    EXPECT_EQ(other[1].GetEndPos(), 2);
}

TEST(WebSitePlugin, RootHandleOutlivesThePlugin) {
    loom::CLW_Node<char> root;
    {
        CLW_Plugin_WebSite plugin;
        plugin.GetRoot().AddChild("[MENU]", "").SetAttribute("LEFT", "5");
        // The handle outlives the block. The child and attribute added above must still be
        // reachable through it once the plugin is destroyed at the closing brace.
        root = plugin.GetRoot();
    }
    EXPECT_EQ(root.GetLabel(), "root");
    EXPECT_EQ(root.FirstChild().GetAttribute("LEFT"), "5");
}

} // namespace
