/*
 * Stores a window's layout texts as XML and reads them back: below the root, one element per
 * window holds VER and one child per entry, whose text is GBK bytes in Base64. Reading undoes the
 * encoding in reverse order, and a caught exception ends in false or an empty list, so callers
 * need no handler for it.
 */
#include "Forms/Summaries/kvldLayoutFile.h"

#include "Library/Text/kvldBase64.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldEncoding.h"

#include <exception>
#include <optional>
#include <system_error>

namespace kvld {

namespace {

// A null parent or an absent child gives a null node, so callers test one result for both.
TXmlNode ChildNamed(const TXmlNode& Parent, std::string_view Name)
{
    if (Parent)
        for (const TXmlNode& node : Parent.Children())
            if (node.Name() == Name)
                return node;
    return TXmlNode();
}

} // namespace

bool WriteLayoutFile(const std::filesystem::path& File, std::string_view Element, std::string_view Version,
                     const std::vector<TLayoutText>& Entries)
{
    if (File.empty())
        return false;
    try {
        std::filesystem::create_directories(File.parent_path());
        TXmlDocument document;
        TXmlNode form = document.CreateRoot("root").AddChild(Element);
        form.AddChild("VER").SetText(Version);
        for (const TLayoutText& entry : Entries)
            form.AddChild(entry.FName).SetText(entry.FText.empty() ? std::string() : Base64Encode(Utf8ToGbk(entry.FText)));
        document.SaveToFile(File);
        return true;
    } catch (const std::exception&) {
        // A layout that cannot be kept costs only the arrangement.
        return false;
    }
}

std::vector<TLayoutText> ReadLayoutFile(const std::filesystem::path& File, std::string_view Element,
                                        std::string_view MinVersion)
{
    std::vector<TLayoutText> entries;
    std::error_code error;
    if (File.empty() || !std::filesystem::exists(File, error))
        return entries;
    try {
        TXmlDocument document;
        if (!document.LoadFromFile(File))
            return entries;
        const TXmlNode form = ChildNamed(document.Root(), Element);
        if (!form)
            return entries;
        if (!MinVersion.empty()) {
            const TXmlNode version = ChildNamed(form, "VER");
            // The comparison is of text, not numbers: "1.00.0006" is below "1.00.0007" because the
            // digits are padded to the same width, a form new versions have to keep.
            if (!version || version.Text() < MinVersion)
                return entries;
        }
        for (const TXmlNode& node : form.Children()) {
            if (node.Name() == "VER")
                continue;
            const std::optional<std::string> bytes = Base64Decode(node.Text());
            // An entry written with empty text comes back as no bytes and is left out, as is one
            // that does not decode.
            if (bytes && !bytes->empty())
                entries.push_back({node.Name(), GbkToUtf8(*bytes)});
        }
    } catch (const std::exception&) {
        // A layout that does not read leaves the designed one.
        entries.clear();
    }
    return entries;
}

} // namespace kvld
