#include "support/files/detail/acl.h"

#include "tests/support/files/storedacl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uid_t kOwner = 1001, kWriter = 1002;
constexpr gid_t kGroup = 2001, kNamedGroup = 2002;

} // namespace

// A copy of another owner or in another group lets the file's owner read it and the file's group
// in as far as the file did, and no one more: every entry stays as limited as the file's mask kept
// it, and the copy's own group, which holds members of the file's group and of none, gets only what
// every group entry and the others had.
TEST(FileAclTest, ACopyLetsInNoOneMoreThanItsFile) {
    // clang-format off
    const struct {
        const char* how;
        std::string acl; // empty: the mode alone
        mode_t mode;
        std::optional<uid_t> reader;
        std::optional<gid_t> group;
        std::vector<TAclEntry> copy; // none: no ACL is needed
        mode_t copyMode;
    } cases[] = {
        {"a user may write, in another group",
         Acl({{kAclOwner, 6, kNoId}, {kAclUser, 6, kWriter}, {kAclOwningGroup, 4, kNoId}, {kAclMask, 6, kNoId},
              {kAclOthers, 0, kNoId}}), 0660, kOwner, kGroup,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclUser, 6, kWriter}, {kAclOwningGroup, 0, kNoId},
          {kAclGroup, 4, kGroup}, {kAclMask, 6, kNoId}, {kAclOthers, 0, kNoId}}, 0660},
        {"the mask limits, in another group",
         Acl({{kAclOwner, 6, kNoId}, {kAclUser, 6, kWriter}, {kAclOwningGroup, 6, kNoId}, {kAclMask, 4, kNoId},
              {kAclOthers, 4, kNoId}}), 0644, kOwner, kGroup,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclUser, 4, kWriter}, {kAclOwningGroup, 4, kNoId},
          {kAclGroup, 4, kGroup}, {kAclMask, 4, kNoId}, {kAclOthers, 4, kNoId}}, 0644},
        {"a named group kept out, in another group",
         Acl({{kAclOwner, 6, kNoId}, {kAclOwningGroup, 4, kNoId}, {kAclGroup, 0, kNamedGroup}, {kAclMask, 4, kNoId},
              {kAclOthers, 4, kNoId}}), 0644, kOwner, kGroup,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclOwningGroup, 0, kNoId}, {kAclGroup, 4, kGroup},
          {kAclGroup, 0, kNamedGroup}, {kAclMask, 4, kNoId}, {kAclOthers, 4, kNoId}}, 0644},
        {"mode 0604, in another group", "", 0604, kOwner, kGroup,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclOwningGroup, 0, kNoId}, {kAclGroup, 0, kGroup},
          {kAclMask, 4, kNoId}, {kAclOthers, 4, kNoId}}, 0644},
        {"mode 0666, in another group", "", 0666, kOwner, kGroup,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclOwningGroup, 6, kNoId}, {kAclGroup, 6, kGroup},
          {kAclMask, 6, kNoId}, {kAclOthers, 6, kNoId}}, 0666},
        {"the owner's, in another group", "", 04750, std::nullopt, kGroup,
         {{kAclOwner, 7, kNoId}, {kAclOwningGroup, 0, kNoId}, {kAclGroup, 5, kGroup}, {kAclMask, 5, kNoId},
          {kAclOthers, 0, kNoId}}, 0750},
        {"in the file's group", "", 0640, kOwner, std::nullopt,
         {{kAclOwner, 6, kNoId}, {kAclUser, 4, kOwner}, {kAclOwningGroup, 4, kNoId}, {kAclMask, 4, kNoId},
          {kAclOthers, 0, kNoId}}, 0640},
        {"the owner reads nothing, in the file's group", "", 0260, kOwner, std::nullopt, {}, 0260},
    };
    // clang-format on
    for (const auto& c : cases) {
        mode_t mode = 0;
        const std::optional<std::string> acl = AclOfCopy(c.acl, c.mode, c.reader, c.group, mode);
        ASSERT_TRUE(acl) << c.how;
        EXPECT_EQ(AclEntries(*acl), c.copy) << c.how;
        EXPECT_EQ(mode, c.copyMode) << c.how;
    }
}

// What is not an ACL, or lacks an entry every ACL has, is read as none.
TEST(FileAclTest, WhatIsNoAclIsRefused) {
    const std::string refused[] = {
        "not an ACL",
        Acl({{kAclOwner, 6, kNoId}, {kAclMask, 4, kNoId}, {kAclOthers, 0, kNoId}}),
        std::string("\x01\0\0\0", 4) +
            Acl({{kAclOwner, 6, kNoId}, {kAclOwningGroup, 4, kNoId}, {kAclOthers, 0, kNoId}}).substr(4),
    };
    for (const std::string& acl : refused) {
        mode_t mode = 0;
        EXPECT_EQ(AclOfCopy(acl, 0640, kOwner, kGroup, mode), std::nullopt) << testing::PrintToString(acl);
    }
}

// Where no ACL is kept, a copy in another group lets its group and its others in only as far as the
// file let in both its group and its others, since either may hold members of the file's group.
TEST(FileAclTest, ACopyWithoutAclLetsInWhatTheGroupAndTheOthersShare) {
    const std::pair<mode_t, mode_t> modes[] = {{0664, 0644}, {0666, 0666}, {0640, 0600},
                                               {0604, 0600}, {0606, 0600}, {04755, 0755}};
    for (const auto& [file, copy] : modes)
        EXPECT_EQ(ModeOfCopy(file), copy) << std::oct << file;
}
