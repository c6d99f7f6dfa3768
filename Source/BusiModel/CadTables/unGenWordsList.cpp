#include "BusiModel/CadTables/unGenWordsList.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>

namespace {

auto NodeBefore = [](const std::unique_ptr<TFirstWord>& Node, char16_t Key) { return Node->GetFirstWord() < Key; };

// A character as the words count it: one code unit, or a surrogate pair.
std::size_t CharLength(std::u16string_view Text)
{
    if (Text.size() >= 2 && Text[0] >= 0xD800 && Text[0] <= 0xDBFF && Text[1] >= 0xDC00 && Text[1] <= 0xDFFF)
        return 2;
    return Text.empty() ? 0 : 1;
}

} // namespace

std::unique_ptr<TFirstWord> TGenWordsList::CreateFirstWord(char16_t FirstWord) const
{
    return std::make_unique<TFirstWord>(FirstWord);
}

const TFirstWord* TGenWordsList::FindNode(char16_t First) const
{
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), First, NodeBefore);
    return at != FItems.end() && (*at)->GetFirstWord() == First ? at->get() : nullptr;
}

void TGenWordsList::AddWord(std::string_view Word)
{
    const std::u16string word = NormalizeWord(kvld::Utf8ToUtf16(Word));
    if (word.empty())
        return;
    auto at = std::lower_bound(FItems.begin(), FItems.end(), word[0], NodeBefore);
    if (at == FItems.end() || (*at)->GetFirstWord() != word[0])
        at = FItems.insert(at, CreateFirstWord(word[0]));
    TFirstWord& node = **at;
    if (word.size() == 1) {
        node.SetIsDefineWord(true);
        return;
    }
    node.FindOrAddFirstTwoWords(word.substr(0, 2)).AddLastWord(word.substr(2));
}

const TFirstWord* TGenWordsList::FindFirstWord(std::string_view Text) const
{
    const std::u16string text = NormalizeWord(kvld::Utf8ToUtf16(Text));
    return text.empty() ? nullptr : FindNode(text[0]);
}

std::size_t TGenWordsList::FindLongestWord(const TFirstTwoWords& Node, std::u16string_view Rest) const
{
    const std::size_t candidate =
        std::min(Rest.size(), Node.GetFirstTwoWords().size() + static_cast<std::size_t>(Node.GetLastWords_MaxLen()));
    for (std::size_t length = candidate; length >= 2; --length) {
        const std::u16string_view prefix = Rest.substr(0, length);
        if (prefix.substr(0, 2) == Node.GetFirstTwoWords() && Node.HasLastWord(std::u16string(prefix.substr(2))))
            return length;
    }
    return 0;
}

void TGenWordsList::Split(const std::u16string& Text, TWordsDataList& List) const
{
    const std::u16string_view text(Text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::u16string_view rest = text.substr(pos);
        const std::size_t single = CharLength(rest);
        const TFirstWord* first = FindNode(rest[0]);
        std::size_t length = 0;
        if (first)
            if (const TFirstTwoWords* two = first->FindFirstTwoWords(rest.substr(0, std::min<std::size_t>(2, rest.size()))))
                length = FindLongestWord(*two, rest);
        if (length > 0)
            List.Add(kvld::Utf16ToUtf8(rest.substr(0, length)), true);
        else
            List.Add(kvld::Utf16ToUtf8(rest.substr(0, single)), first && first->GetIsDefineWord());
        pos += length > 0 ? length : single;
    }
}

int TGenWordsList::GenWordsList(std::string_view Text, TWordsDataList& List)
{
    List.Clear();
    try {
        Split(NormalizeWord(kvld::Utf8ToUtf16(Text)), List);
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}

void TGenWordsList::FillDump(kvld::TXmlDocument& Document) const
{
    kvld::TXmlNode root = Document.CreateRoot("WORDSDICT");
    for (const auto& node : FItems)
        node->SaveToXml(root);
}

std::string TGenWordsList::SaveToText() const
{
    kvld::TXmlDocument document;
    FillDump(document);
    return document.SaveToText();
}

void TGenWordsList::SaveToFile(const std::filesystem::path& FileName) const
{
    kvld::TXmlDocument document;
    FillDump(document);
    document.SaveToFile(FileName);
}
