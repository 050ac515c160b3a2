#include "attributes.h"

#include "acl.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// What a list or value call (xCall(buffer, size), as listxattr and getxattr answer) gives, into
// xBytes; false with errno set. A small buffer serves the usual file in one call.
template <class Call> bool ReadBytes(Call xCall, std::string& xBytes) {
    char small[256];
    ssize_t size = xCall(small, sizeof small);
    if (size >= 0) {
        xBytes.assign(small, static_cast<std::size_t>(size));
        return true;
    }
    // A value that grows between asking its size and reading it is asked for again.
    while (errno == ERANGE) {
        size = xCall(nullptr, 0);
        if (size < 0) return false;
        xBytes.resize(static_cast<std::size_t>(size));
        size = xCall(xBytes.data(), xBytes.size());
        if (size >= 0) {
            xBytes.resize(static_cast<std::size_t>(size));
            return true;
        }
    }
    return false;
}

// The extended attributes through xList(buffer, size) and xGet(name, buffer, size), sorted.
template <class List, class Get> bool ReadExtended(List xList, Get xGet, RFileAttributes& xAttributes) {
    xAttributes.Extended.clear();
    std::string names;
    // A file system that keeps no attributes has none to lose.
    if (!ReadBytes(xList, names)) return errno == ENOTSUP;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* name = names.c_str() + at;
        std::string value;
        if (!ReadBytes([&](char* xBuffer, std::size_t xSize) { return xGet(name, xBuffer, xSize); }, value))
            return false;
        xAttributes.Extended.emplace_back(name, std::move(value));
    }
    std::sort(xAttributes.Extended.begin(), xAttributes.Extended.end());
    return true;
}

void ReadStatus(const struct stat& xStatus, RFileAttributes& xAttributes) {
    xAttributes.Owner = xStatus.st_uid;
    xAttributes.Group = xStatus.st_gid;
    xAttributes.Mode = xStatus.st_mode & 07777;
}

bool HasName(const RFileAttributes& xAttributes, const std::string& xName) {
    return std::any_of(xAttributes.Extended.begin(), xAttributes.Extended.end(),
                       [&](const auto& xAttribute) { return xAttribute.first == xName; });
}

bool HasAttribute(const RFileAttributes& xAttributes, const std::pair<std::string, std::string>& xAttribute) {
    return std::find(xAttributes.Extended.begin(), xAttributes.Extended.end(), xAttribute) !=
           xAttributes.Extended.end();
}

} // namespace

bool ReadAttributes(int xFile, const struct stat& xStatus, RFileAttributes& xAttributes) {
    ReadStatus(xStatus, xAttributes);
    return ReadExtended([&](char* xBuffer, std::size_t xSize) { return ::flistxattr(xFile, xBuffer, xSize); },
                        [&](const char* xAttribute, char* xBuffer, std::size_t xSize) {
                            return ::fgetxattr(xFile, xAttribute, xBuffer, xSize);
                        },
                        xAttributes);
}

bool ReadAttributesOfPlace(int xPlace, const struct stat& xStatus, RFileAttributes& xAttributes) {
    ReadStatus(xStatus, xAttributes);
    const std::string held = "/proc/self/fd/" + std::to_string(xPlace);
    return ReadExtended(
        [&](char* xBuffer, std::size_t xSize) { return ::listxattr(held.c_str(), xBuffer, xSize); },
        [&](const char* xAttribute, char* xBuffer, std::size_t xSize) {
            return ::getxattr(held.c_str(), xAttribute, xBuffer, xSize);
        },
        xAttributes);
}

// The calls' errors decide nothing: what the file has afterwards is the verdict.
bool GiveAttributes(int xFile, const RFileAttributes& xNow, const RFileAttributes& xWanted) {
    if (xNow == xWanted) return true;
    for (const auto& [name, value] : xNow.Extended)
        if (!HasName(xWanted, name)) ::fremovexattr(xFile, name.c_str());
    const bool ownerDiffers = xNow.Owner != xWanted.Owner;
    const bool groupDiffers = xNow.Group != xWanted.Group;
    if (ownerDiffers || groupDiffers)
        ::fchown(xFile, ownerDiffers ? xWanted.Owner : static_cast<uid_t>(-1),
                 groupDiffers ? xWanted.Group : static_cast<gid_t>(-1));
    // The attributes before the mode: where the file has an ACL, the mode's group bits are only
    // its mask, and before the ACL they would let the whole group in. A file that cannot take an
    // attribute keeps the narrower mode it has.
    bool extended = true;
    for (const auto& attribute : xWanted.Extended)
        if (!HasAttribute(xNow, attribute))
            extended = ::fsetxattr(xFile, attribute.first.c_str(), attribute.second.data(),
                                   attribute.second.size(), 0) == 0 &&
                       extended;
    if (extended && (ownerDiffers || groupDiffers || xNow.Mode != xWanted.Mode))
        ::fchmod(xFile, xWanted.Mode);
    struct stat status {};
    RFileAttributes given;
    return ::fstat(xFile, &status) == 0 && ReadAttributes(xFile, status, given) && given == xWanted;
}

bool LostByWrites(const RFileAttributes& xAttributes) {
    return (xAttributes.Mode & (S_ISUID | S_ISGID)) != 0 || HasName(xAttributes, "security.capability");
}

namespace {

// The attributes of the file open as xFile, as it is now.
bool ReadNow(int xFile, RFileAttributes& xAttributes) {
    struct stat status {};
    return ::fstat(xFile, &status) == 0 && ReadAttributes(xFile, status, xAttributes);
}

// GiveAttributes to the file as it is now.
bool GiveNow(int xFile, const RFileAttributes& xWanted) {
    RFileAttributes now;
    return ReadNow(xFile, now) && GiveAttributes(xFile, now, xWanted);
}

// The owner and group of xWanted, as far as the maker of the file open as xFile may give them: root
// gives both, a member of the group that group. What the file has after, in xNow.
bool TakeOwnerAndGroup(int xFile, const RFileAttributes& xWanted, RFileAttributes& xNow) {
    if (::fchown(xFile, xWanted.Owner, xWanted.Group) != 0)
        ::fchown(xFile, static_cast<uid_t>(-1), xWanted.Group);
    return ReadNow(xFile, xNow);
}

// xOriginal where the copy's xCopy is another; none where they agree.
template <class T> std::optional<T> IfOther(T xCopy, T xOriginal) {
    return xCopy != xOriginal ? std::optional(xOriginal) : std::nullopt;
}

// What a copy of owner xOwner and group xGroup takes of xOriginal to let in whom xOriginal lets in:
// its mode and ACL, with entries for xOriginal's owner and group where the copy has others
// (xWithAcl), or a mode alone. None where that would let in more: the ACL cannot be read, or it is
// left out.
std::optional<RFileAttributes> ReadableCopy(const RFileAttributes& xOriginal, uid_t xOwner, gid_t xGroup,
                                            bool xWithAcl) {
    RFileAttributes copy{xOwner, xGroup, xOriginal.Mode & 0777, {}};
    const auto acl = std::find_if(xOriginal.Extended.begin(), xOriginal.Extended.end(),
                                  [](const auto& xAttribute) { return xAttribute.first == kAccessAcl; });
    const bool hasAcl = acl != xOriginal.Extended.end();
    if (!xWithAcl) {
        if (hasAcl) return std::nullopt;
        if (xGroup != xOriginal.Group) copy.Mode = ModeOfCopy(xOriginal.Mode);
        return copy;
    }
    std::optional<std::string> value = hasAcl ? acl->second : "";
    if (xOwner != xOriginal.Owner || xGroup != xOriginal.Group)
        value = AclOfCopy(*value, xOriginal.Mode, IfOther(xOwner, xOriginal.Owner),
                          IfOther(xGroup, xOriginal.Group), copy.Mode);
    if (!value) return std::nullopt;
    if (!value->empty()) copy.Extended.emplace_back(kAccessAcl, *value);
    return copy;
}

// Leaves the file open as xFile to its maker alone. Its ACL goes before the mode is given, which
// would only mask the ACL's entries; and it goes as an ACL of that mode, which the kernel keeps as
// the mode alone, in one step: removed alone, the ACL would leave its mask to the file's group until
// the mode is given.
void KeepPrivate(int xFile) {
    const std::string acl = AclOfMode(S_IRUSR | S_IWUSR);
    ::fsetxattr(xFile, kAccessAcl, acl.data(), acl.size(), 0);
    ::fremovexattr(xFile, kAccessAcl);
    ::fchmod(xFile, S_IRUSR | S_IWUSR);
}

} // namespace

// The owner and group come first, alone: what else the copy can take depends on them, and an ACL
// given before would give the file's group's entry to a group the copy only kept.
void GiveAttributesOrKeepPrivate(int xFile, const RFileAttributes& xWanted) {
    RFileAttributes now;
    if (TakeOwnerAndGroup(xFile, xWanted, now)) {
        if (now.Owner == xWanted.Owner && now.Group == xWanted.Group && GiveAttributes(xFile, now, xWanted))
            return;
        for (const bool withAcl : {true, false})
            if (const auto readable = ReadableCopy(xWanted, now.Owner, now.Group, withAcl);
                readable && GiveNow(xFile, *readable))
                return;
    }
    KeepPrivate(xFile);
}
