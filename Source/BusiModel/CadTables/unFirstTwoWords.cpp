#include "BusiModel/CadTables/unFirstTwoWords.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>

void TFirstTwoWords::AddLastWord(const std::u16string& Tail)
{
    const auto at = std::lower_bound(FLastWords.begin(), FLastWords.end(), Tail);
    if (at != FLastWords.end() && *at == Tail)
        return;
    FLastWords.insert(at, Tail);
    FLastWords_MaxLen = std::max(FLastWords_MaxLen, static_cast<int>(Tail.size()));
}

bool TFirstTwoWords::HasLastWord(const std::u16string& Tail) const
{
    return std::binary_search(FLastWords.begin(), FLastWords.end(), Tail);
}

void TFirstTwoWords::SaveToXml(kvld::TXmlNode& Parent) const
{
    kvld::TXmlNode node = Parent.AddChild("TFirstTwoWords");
    node.SetAttribute("FirstTwoWords", kvld::Utf16ToUtf8(FFirstTwoWords));
    for (const std::u16string& tail : FLastWords)
        node.AddChild("LastWord").SetText(kvld::Utf16ToUtf8(tail));
}
