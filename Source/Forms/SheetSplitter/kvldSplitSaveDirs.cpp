/*
 * Keeps the list of save folders in memory and moves it to and from the settings XML. Load
 * replaces the list, Choose, Add and Browsed reorder or extend it, and only Save writes it out and
 * limits its length. Folders are compared as exact text, so the trailing separator is added before
 * any comparison.
 */
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"

#include "Library/Xml/kvldXmlNode.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::string_view kSplitSaveDir = "SplitSaveDir";
constexpr std::string_view kItem = "ITEM";

TXmlNode ChildNamed(const TXmlNode& Parent, std::string_view Name)
{
    for (const TXmlNode& child : Parent.Children())
        if (child.Name() == Name)
            return child;
    // An empty node tests false, which is how Load and Save notice a missing element.
    return {};
}

} // namespace

std::string WithTrailingBackslash(std::string_view Folder)
{
    std::string text(Folder);
    if (text.empty() || (text.back() != '\\' && text.back() != '/'))
        text += '\\';
    return text;
}

void TSplitSaveDirs::Load(const std::filesystem::path& SettingsFile)
{
    // Cleared before the file is tested, so a missing or unreadable file leaves an empty list.
    FItems.clear();
    TXmlDocument document;
    std::error_code ec;
    if (!std::filesystem::exists(SettingsFile, ec) || !document.LoadFromFile(SettingsFile))
        return;
    const TXmlNode dirs = ChildNamed(document.Root(), kSplitSaveDir);
    if (!dirs)
        return;
    for (const TXmlNode& item : dirs.Children())
        if (item.Name() == kItem)
            FItems.push_back(item.Text());
}

void TSplitSaveDirs::Save(const std::filesystem::path& SettingsFile)
{
    // The list may grow past kKept during use; the entries cut here are those at the end.
    if (FItems.size() > kKept)
        FItems.resize(kKept);
    TXmlDocument document;
    std::error_code ec;
    // The file is read again so that the other settings in it survive the rewrite.
    if (!std::filesystem::exists(SettingsFile, ec) || !document.LoadFromFile(SettingsFile) || !document.Root())
        return;
    TXmlNode dirs = ChildNamed(document.Root(), kSplitSaveDir);
    if (dirs)
        dirs.Clear();
    else
        dirs = document.Root().AddChild(kSplitSaveDir);
    for (const std::string& folder : FItems)
        dirs.AddChild(kItem).SetText(folder);
    document.SaveToFile(SettingsFile);
}

void TSplitSaveDirs::Choose(std::size_t Index)
{
    // Rotating moves one entry up and keeps the order of the rest: index 2 of A, B, C, D gives C,
    // A, B, D. Index 0 or one past the list changes nothing.
    if (Index > 0 && Index < FItems.size())
        std::rotate(FItems.begin(), FItems.begin() + static_cast<std::ptrdiff_t>(Index),
                    FItems.begin() + static_cast<std::ptrdiff_t>(Index) + 1);
}

std::string TSplitSaveDirs::Add(std::string_view Folder)
{
    std::string folder = WithTrailingBackslash(Folder);
    // A folder already listed keeps its place.
    if (std::find(FItems.begin(), FItems.end(), folder) == FItems.end())
        FItems.insert(FItems.begin(), folder);
    return folder;
}

std::string TSplitSaveDirs::Browsed(std::string_view Folder)
{
    std::string folder = WithTrailingBackslash(Folder);
    // Removed first so that it is not listed twice: browsing to B in A, B, C gives B, A, C.
    std::erase(FItems, folder);
    FItems.insert(FItems.begin(), folder);
    return folder;
}

} // namespace kvld
