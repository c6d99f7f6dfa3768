/*
 * Loads and saves the small XML file that remembers a window's display mode and chosen columns.
 * The kind given at construction supplies the texts and switches that steer both directions; it is
 * held by reference and must outlive the object. SaveChoice loads first, so the stored mode can be
 * compared, then replaces the columns and writes the file. XML errors are shown to the user, not
 * passed on.
 */
#include "Library/DataView/kvldSmartLayoutShow.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(kvld::TSmartLayoutShow, TObject, nullptr, {})

namespace kvld {

namespace {

std::string EntryAt(const std::vector<std::string>& List, int Index)
{
    return Index >= 0 && Index < static_cast<int>(List.size()) ? List[static_cast<std::size_t>(Index)] : std::string();
}

} // namespace

std::string TSmartLayoutShow::GetLayout(int Index) const { return EntryAt(FLayouts, Index); }
std::string TSmartLayoutShow::GetColumn(int Index) const { return EntryAt(FColumns, Index); }

int TSmartLayoutShow::LoadFromFile(const fs::path& Path)
{
    std::error_code ec;
    fs::create_directories(Path.parent_path(), ec);
    if (!fs::exists(Path, ec)) {
        // The default is listed just long enough for SaveToFile to write it, then removed so that
        // reading the file back does not list it twice.
        FLayouts.emplace_back(FKind.DefaultLayout);
        SaveToFile(Path);
        FLayouts.pop_back();
        if (!FKind.ReadsWrittenDefault)
            return -1;
    }
    try {
        TXmlDocument document;
        if (!document.LoadFromFile(Path))
            throw std::runtime_error("unreadable");
        const std::vector<TXmlNode> children = document.Root().Children();
        // Adds one entry per child whatever its name: a SmartLayout followed by two DisplayCol
        // gives three layouts, the last two empty. SaveToFile skips those empty ones.
        for (const TXmlNode& child : children) {
            std::string layout;
            child.GetAttribute("SL", layout);
            FLayouts.push_back(std::move(layout));
        }
        for (const TXmlNode& child : children) {
            std::string column;
            if (child.GetAttribute("DC", column) && !column.empty())
                FColumns.push_back(std::move(column));
        }
    } catch (const std::exception&) {
        ShowInformation(FKind.ReadError);
    }
    // A file that exists but could not be parsed still answers 0. Only kinds that read back their
    // default check that the file is really there.
    return !FKind.ReadsWrittenDefault || fs::exists(Path, ec) ? 0 : -1;
}

int TSmartLayoutShow::SaveToFile(const fs::path& Path) const
{
    try {
        TXmlDocument document("GB2312");
        TXmlNode root = document.CreateRoot(FKind.Root);
        TXmlNode layout;
        if (FKind.AlwaysWritesLayout)
            layout = root.AddChild("SmartLayout");
        for (const std::string& entry : FLayouts) {
            if (entry.empty())
                continue;
            // Creates the element at the first mode found, unless the kind has already made it.
            if (!layout)
                layout = root.AddChild("SmartLayout");
            layout.SetAttribute("SL", entry);
        }
        for (const std::string& column : FColumns) {
            TXmlNode child = root.AddChild("DisplayCol");
            if (!column.empty() || FKind.EmptyColumnKeepsDC)
                child.SetAttribute("DC", column);
        }
        document.SaveToFile(Path);
    } catch (const std::exception&) {
        ShowInformation(FKind.WriteError);
    }
    return 0;
}

int TSmartLayoutShow::SaveChoice(const fs::path& Path, std::string_view Mode, const std::vector<std::string>& Columns)
{
    LoadFromFile(Path);
    FColumns = Columns;
    // When only the letter case differs, the stored spelling stays; otherwise the list shrinks to
    // Mode alone.
    if (!SameText(GetLayout(0), Mode))
        FLayouts.assign(1, std::string(Mode));
    return SaveToFile(Path);
}

} // namespace kvld
