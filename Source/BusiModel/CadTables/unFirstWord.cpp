#include "BusiModel/CadTables/unFirstWord.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>

std::vector<std::unique_ptr<TFirstTwoWords>>::const_iterator TFirstWord::LowerBound(std::u16string_view FirstTwo) const
{
    return std::lower_bound(FItems.begin(), FItems.end(), FirstTwo,
                            [](const std::unique_ptr<TFirstTwoWords>& Node, std::u16string_view Key) {
                                return std::u16string_view(Node->GetFirstTwoWords()) < Key;
                            });
}

TFirstTwoWords& TFirstWord::FindOrAddFirstTwoWords(const std::u16string& FirstTwo)
{
    auto at = LowerBound(FirstTwo);
    if (at != FItems.end() && (*at)->GetFirstTwoWords() == FirstTwo)
        return **at;
    return **FItems.insert(at, CreateFirstTwoWords(FirstTwo));
}

const TFirstTwoWords* TFirstWord::FindFirstTwoWords(std::u16string_view FirstTwo) const
{
    const auto at = LowerBound(FirstTwo);
    return at != FItems.end() && (*at)->GetFirstTwoWords() == FirstTwo ? at->get() : nullptr;
}

std::unique_ptr<TFirstTwoWords> TFirstWord::CreateFirstTwoWords(const std::u16string& FirstTwo) const
{
    return std::make_unique<TFirstTwoWords>(FirstTwo);
}

void TFirstWord::SaveToXml(kvld::TXmlNode& Parent) const
{
    kvld::TXmlNode node = Parent.AddChild("TFirstWord");
    node.SetAttribute("FirstWord", kvld::Utf16ToUtf8(std::u16string(1, FFirstWord)));
    for (const auto& two : FItems)
        two->SaveToXml(node);
}
