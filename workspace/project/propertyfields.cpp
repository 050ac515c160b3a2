#include "workspace/project/propertyfields.h"

#include "site/model/reachablepaths.h"
#include "support/paths/drives.h"
#include "workspace/project/chooserfolders.h"

#include <algorithm>
#include <iterator>

namespace {

// The record field that xField edits, and whether editing it marks the record.
struct RFieldTarget {
    std::string* Text = nullptr;
    bool* Modified = nullptr;
};

RFieldTarget SiteTarget(CWebSite& xSite, EPropertyField xField) {
    switch (xField) {
    case EPropertyField::SiteTitle:
        return {&xSite.Title};
    case EPropertyField::LayoutFile:
        return {&xSite.LayoutFile};
    case EPropertyField::TargetDirectory:
        return {&xSite.TargetDirectory};
    case EPropertyField::SiteDescription:
        return {&xSite.Description, &xSite.Modified};
    case EPropertyField::SiteKeywords:
        return {&xSite.Keywords, &xSite.Modified};
    default:
        return {};
    }
}

RFieldTarget PageTarget(CWebPage& xPage, EPropertyField xField) {
    switch (xField) {
    case EPropertyField::PageTitle:
        return {&xPage.Title, &xPage.Modified};
    case EPropertyField::TextFile:
        return {&xPage.TextFile, &xPage.Modified};
    case EPropertyField::PageDescription:
        return {&xPage.Description, &xPage.Modified};
    case EPropertyField::PageKeywords:
        return {&xPage.Keywords, &xPage.Modified};
    case EPropertyField::LoomProject:
        return {&xPage.LoomProject, &xPage.Modified};
    default:
        return {};
    }
}

bool IsSiteField(EPropertyField xField) {
    return xField <= EPropertyField::SiteKeywords;
}

RFieldTarget Target(const COpenProject& xOpen, EPropertyField xField) {
    if (!IsSiteField(xField)) {
        CWebPage* page = xOpen.SelectedPage();
        return page ? PageTarget(*page, xField) : RFieldTarget{};
    }
    CWebSite* site = xOpen.m_Project.m_Pages.GetWebSite();
    // The title follows the selected root node; nothing selected, no title to change.
    if (!site || (xField == EPropertyField::SiteTitle && !xOpen.Selected())) return {};
    return SiteTarget(*site, xField);
}

// The folder the chooser of a path field starts in; empty for the other fields.
std::string ChooserFolder(const COpenProject& xOpen, EPropertyField xField) {
    switch (xField) {
    case EPropertyField::LayoutFile:
        return LayoutsFolder(xOpen);
    case EPropertyField::TargetDirectory:
        return TargetChooserFolder(xOpen);
    case EPropertyField::TextFile:
        return TextFileFolder(xOpen);
    case EPropertyField::LoomProject:
        return ConverterProjectsFolder(xOpen);
    default:
        return {};
    }
}

// True when xText, held by a path field, is a relative path the project has no folder for: one
// typed into a site never saved, whose typing has not ended.
bool IsTypedPath(const COpenProject& xOpen, const std::string& xText) {
    return !xText.empty() && !IsUnreachablePath(xText) && !IsReachable(xOpen.m_Project, xText);
}

bool IsPathField(EPropertyField xField) {
    return std::find(std::begin(kPathFields), std::end(kPathFields), xField) != std::end(kPathFields);
}

// The folder a typing that begins over xText takes its path from: the one the last typing took
// where xText is the path it made, as the chooser of some fields starts from the path itself.
std::string TypingFolder(const COpenProject& xOpen, EPropertyField xField, const std::string& xText) {
    const auto finished = xOpen.m_FinishedPaths.find(xField);
    if (finished != xOpen.m_FinishedPaths.end() && finished->second.first == xText)
        return finished->second.second;
    return ChooserFolder(xOpen, xField);
}

} // namespace

std::string StorableFieldText(const std::string& xText) {
    std::string text;
    for (std::size_t i = 0; i < xText.size(); ++i) {
        const char c = xText[i];
        if (c == '\r' && i + 1 < xText.size() && xText[i + 1] == '\n') continue;
        text += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    return text;
}

std::string FieldText(const COpenProject& xOpen, EPropertyField xField) {
    const RFieldTarget target = Target(xOpen, xField);
    return target.Text ? *target.Text : std::string();
}

bool SetField(COpenProject& xOpen, EPropertyField xField, const std::string& xText,
              CUserDialogsAbs& xDialogs) {
    const RFieldTarget target = Target(xOpen, xField);
    if (!target.Text || xOpen.RefuseWhileRunning(xDialogs)) return false;
    // The typing of a path begins: its chooser's folder is taken while the path it replaces is there.
    if (IsPathField(xField) && !IsTypedPath(xOpen, *target.Text))
        xOpen.m_TypingFolders[xField] = TypingFolder(xOpen, xField, *target.Text);
    *target.Text = StorableFieldText(xText);
    if (target.Modified) *target.Modified = true;
    xOpen.m_Project.SetModified();
    return true;
}

bool FinishPathField(COpenProject& xOpen, EPropertyField xField) {
    const RFieldTarget target = Target(xOpen, xField);
    if (!target.Text || !IsPathField(xField) || !IsTypedPath(xOpen, *target.Text)) return false;
    const auto typing = xOpen.m_TypingFolders.find(xField);
    const bool begun = typing != xOpen.m_TypingFolders.end();
    const std::string folder = begun ? typing->second : ChooserFolder(xOpen, xField);
    *target.Text = GetAbsolutePath(folder, *target.Text);
    xOpen.m_FinishedPaths[xField] = {*target.Text, folder};
    if (begun) xOpen.m_TypingFolders.erase(typing);
    xOpen.m_Project.SetModified();
    return true;
}
