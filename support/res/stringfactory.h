#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>

class CResTexts;

namespace resstring {

/// A registered text set as the lookup sees it.
class CResStringFactoryAbs {
public:
    virtual ~CResStringFactoryAbs() = default;
    /// Name of the object's run-time class.
    virtual const char* GetTypeName() const { return typeid(*this).name(); }
    /// Name of the class of the texts it stands for; null here.
    virtual const char* GetTextsTypeName() const { return nullptr; }
    /// Text of number `xID` in the current language, or null.
    virtual const char* GetString(int xID) = 0;
    /// The text set itself.
    virtual CResTexts* GetResTexts() = 0;
};

/// One element of the process-wide list of factories; unlinks itself when destroyed.
class CResStringFactoryNode {
public:
    /// Pushes a node for `xpFactory` at the head of the list.
    explicit CResStringFactoryNode(CResStringFactoryAbs* xpFactory);
    virtual ~CResStringFactoryNode();
    CResStringFactoryNode(const CResStringFactoryNode&) = delete;
    CResStringFactoryNode& operator=(const CResStringFactoryNode&) = delete;

    /// The factory registered last, or null when none is.
    static CResStringFactoryNode* Head() { return s_pHead; }
    /// The node registered before this one, or null.
    CResStringFactoryNode* Next() const { return m_pNext; }
    /// The factory this node stands for.
    CResStringFactoryAbs* Factory() const { return m_pFactory; }

private:
    static inline CResStringFactoryNode* s_pHead = nullptr; // constant-initialised: safe during static init
    CResStringFactoryNode* m_pNext;
    CResStringFactoryAbs* m_pFactory;
};

/// Holds the one text set of class `T` and registers it for lookup by type; one static instance per set.
template <class T> class CResStringFactory : public CResStringFactoryAbs {
public:
    CResStringFactory() : m_Node(this) {}
    const char* GetTypeName() const override { return typeid(T).name(); }
    const char* GetTextsTypeName() const override { return typeid(T).name(); }
    const char* GetString(int xID) override { return m_Texts.GetString(xID); }
    CResTexts* GetResTexts() override { return &m_Texts; }

private:
    T m_Texts;
    CResStringFactoryNode m_Node; // declared last so that it is unlinked before the set goes
};

/// The registered factory whose type name is `xTypeName`, or null.
CResStringFactoryAbs* FindFactory(const char* xTypeName);

} // namespace resstring

/// The text set of class `T`, or null when no factory of that type is registered.
template <class T> CResTexts* GetResTexts() {
    resstring::CResStringFactoryAbs* factory = resstring::FindFactory(typeid(T).name());
    return factory ? factory->GetResTexts() : nullptr;
}

/// Text `xID` of the set of class `T` in the current language; null when the set or the text is missing.
template <class T> const char* FindResString(int xID) {
    resstring::CResStringFactoryAbs* factory = resstring::FindFactory(typeid(T).name());
    return factory ? factory->GetString(xID) : nullptr;
}

/// Text of a missing resource.
inline constexpr const char* MissingResourceText = " [MISSING RESOURCE TEXT] ";

/// Text `xID` of the set of class `T`, or MissingResourceText.
template <class T> std::string GetResString(int xID) {
    const char* text = FindResString<T>(xID);
    return text ? text : MissingResourceText;
}

/// Fills the "%s" places of `xText` with `xParams` in order: a "%s" without a parameter left vanishes,
/// parameters left over are appended at the end.
std::string GetStringWithParams(const std::string& xText, std::initializer_list<std::string_view> xParams);

/// Text `xID` of the set of class `T` with its two "%s" filled; when either parameter is null, the text
/// with its "%s" as they stand.
template <class T> std::string GetResStringWithParams(int xID, const char* xpFirst, const char* xpSecond) {
    if (!xpFirst || !xpSecond) return GetResString<T>(xID);
    return GetStringWithParams(GetResString<T>(xID), {xpFirst, xpSecond});
}
