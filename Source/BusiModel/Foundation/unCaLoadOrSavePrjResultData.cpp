/*
 * Loads an answer document and finds elements in it. LoadFromFile replaces the document first and
 * then copies attributes from its root into the public fields. FindNode checks the arguments and
 * picks the starting element, and FindIn does the recursive search.
 */
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <system_error>

KVLD_DEFINE_CLASS(TCaLoadOrSavePrjResultData, TObject, nullptr, {})

namespace {

kvld::TXmlNode FindIn(kvld::TXmlNode Parent, std::string_view Name, bool Recursive, std::string_view AttrValue,
                      std::string_view AttrName)
{
    const auto children = Parent.Children();
    for (const kvld::TXmlNode& child : children) {
        if (!kvld::SameText(child.Name(), Name))
            continue;
        std::string value;
        if (AttrName.empty() || (child.GetAttribute(AttrName, value) && kvld::SameText(value, AttrValue)))
            return child;
    }
    // Subtrees come only after all direct children have failed. If the first child contains an X
    // and the second child is itself an X, a search for X gives the second.
    if (Recursive)
        for (const kvld::TXmlNode& child : children)
            if (kvld::TXmlNode found = FindIn(child, Name, true, AttrValue, AttrName))
                return found;
    return {};
}

} // namespace

void TCaLoadOrSavePrjResultData::LoadFromFile(const std::filesystem::path& Path)
{
    std::error_code error;
    // With an error code, exists answers false instead of throwing, so a path that cannot be
    // examined is treated as missing.
    if (!std::filesystem::exists(Path, error))
        return;
    if (!FDocument.LoadFromFile(Path))
        throw kvld::EReadError("无法读取XML文件 " + Path.string());
    const kvld::TXmlNode root = FDocument.Root();
    std::string value;
    // An absent attribute leaves its field as it was, here and for PrjType and Degrees.
    if (root.GetAttribute("StudentID", value))
        StudentID = value;
    if (root.GetAttribute("PrjType", value))
        PrjType = value;
    for (const kvld::TXmlNode& child : root.Children())
        if (child.Name() == "FarCompSumList") {
            if (child.GetAttribute("Degree", value))
                Degrees = value;
            // Only the first FarCompSumList counts, even when it has no Degree.
            break;
        }
}

kvld::TXmlNode TCaLoadOrSavePrjResultData::FindNode(kvld::TXmlNode Start, std::string_view Name, bool Recursive,
                                                    std::string_view AttrValue, std::string_view AttrName) const
{
    if (Name.empty() || (!AttrValue.empty() && AttrName.empty()))
        return {};
    return FindIn(Start ? Start : FDocument.Root(), Name, Recursive, AttrValue, AttrName);
}

kvld::TXmlNode TCaLoadOrSavePrjResultData::TopLevelNode(kvld::TXmlNode Node) const
{
    const kvld::TXmlNode root = FDocument.Root();
    while (Node && Node.Parent() && Node.Parent() != root)
        Node = Node.Parent();
    return Node;
}
