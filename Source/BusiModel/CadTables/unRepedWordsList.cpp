/*
 * Replaces variant words in a text by the main word of their group. Build loads the rows into two
 * sorted lists, main words by group number and variants by their first UTF-16 unit, and then links
 * each variant to its main word. Replace walks the text, uses the first unit to find the candidate
 * variants and takes the longest that fits. Linking must precede replacing, since a matched
 * variant without a link raises.
 */
#include "BusiModel/CadTables/unRepedWordsList.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>

const std::u16string& TRepedWords::GetMainRepedWords() const
{
    if (!FMain)
        throw kvld::Exception("TRepedWords.GetMainRepedWords没有链接对象!");
    return FMain->GetWords();
}

void TRepedWords::LinkMainRepedWords(const TMainRepedWords* Main)
{
    if (FMain)
        throw kvld::Exception("TRepedWords.LinkMainRepedWords已经有链接对象了!");
    FMain = Main;
}

void TRepedFirstWords::AppendRepedWords(std::unique_ptr<TRepedWords> Words)
{
    // Halving: a variant met on the way is a second copy of the new one.
    std::size_t low = 0;
    // Everything before low sorts below the new variant and everything from high on sorts above
    // it, so the place where they meet is the insertion point.
    std::size_t high = FItems.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const int order = FItems[mid]->GetWords().compare(Words->GetWords());
        if (order == 0)
            throw kvld::Exception("TRepedFirstWords.AppendRepedWords已经存在相同的替换词!");
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(low), std::move(Words));
}

const TRepedWords* TRepedFirstWords::FindLongestPrefix(std::u16string_view Text) const
{
    const TRepedWords* best = nullptr;
    for (const auto& words : FItems) {
        const std::u16string& w = words->GetWords();
        // The items are sorted by text, not by length, so all are tried: for "ABCD" the variant
        // "ABC" wins over "AB". At the end of the text substr yields fewer units, and a longer
        // variant simply compares unequal.
        if (Text.substr(0, w.size()) == w && (!best || w.size() > best->GetWords().size()))
            best = words.get();
    }
    return best;
}

std::unique_ptr<TMainRepedWords> TRepedWordsList::CreateMainRepedWords(std::u16string Words, int WordsGroup) const
{
    return std::make_unique<TMainRepedWords>(std::move(Words), WordsGroup);
}

void TRepedWordsList::AppendMainRepedWords(std::string_view Words, int WordsGroup)
{
    // FindMain searches by halving on the group number, so each main word has to be inserted in
    // that order.
    const auto at = std::lower_bound(FMainWords.begin(), FMainWords.end(), WordsGroup,
                                     [](const auto& Main, int Group) { return Main->GetWordsGroup() < Group; });
    if (at != FMainWords.end() && (*at)->GetWordsGroup() == WordsGroup)
        throw kvld::Exception("TRepedWordsList.AppendMainRepedWords已经存在相同的替换词主词WordGroup!");
    FMainWords.insert(at, CreateMainRepedWords(kvld::Utf8ToUtf16(Words), WordsGroup));
}

namespace {

template <class List> auto FirstWordsBound(List& Nodes, char16_t First)
{
    // A template, so that the const lookup and AddRepedWords share one search; the latter needs a
    // mutable iterator to insert at.
    return std::lower_bound(Nodes.begin(), Nodes.end(), First,
                            [](const auto& Node, char16_t Key) { return Node->GetFirstWords() < Key; });
}

} // namespace

const TRepedFirstWords* TRepedWordsList::FindFirstWords(char16_t First) const
{
    const auto at = FirstWordsBound(FFirstWords, First);
    return at != FFirstWords.end() && (*at)->GetFirstWords() == First ? at->get() : nullptr;
}

void TRepedWordsList::AddRepedWords(std::string_view Words, int WordsGroup)
{
    std::u16string words = kvld::Utf8ToUtf16(Words);
    // An empty variant has no first unit to be filed under and is skipped without an error.
    if (words.empty())
        return;
    auto at = FirstWordsBound(FFirstWords, words[0]);
    // A new node goes exactly where the search ended, which keeps the nodes sorted by first unit.
    if (at == FFirstWords.end() || (*at)->GetFirstWords() != words[0])
        at = FFirstWords.insert(at, std::make_unique<TRepedFirstWords>(words[0]));
    (*at)->AppendRepedWords(std::make_unique<TRepedWords>(std::move(words), WordsGroup));
}

const TMainRepedWords* TRepedWordsList::FindMain(int WordsGroup) const
{
    const auto at = std::lower_bound(FMainWords.begin(), FMainWords.end(), WordsGroup,
                                     [](const auto& Main, int Group) { return Main->GetWordsGroup() < Group; });
    return at != FMainWords.end() && (*at)->GetWordsGroup() == WordsGroup ? at->get() : nullptr;
}

void TRepedWordsList::LinkMainRepedWords()
{
    for (const auto& node : FFirstWords)
        for (const auto& words : node->GetItems()) {
            // Each variant can be linked once, so a second call without a Clear in between raises
            // at the first variant. A group without a main word raises too, with the variants
            // before it already linked.
            const TMainRepedWords* main = FindMain(words->GetWordsGroup());
            if (!main)
                throw kvld::Exception("TRepedWordsList.LinkMainRepedWords没有找到可以链接的主词！");
            words->LinkMainRepedWords(main);
        }
}

void TRepedWordsList::Clear()
{
    // Variants hold plain pointers to the main words, so they go first and no link outlives its
    // target.
    FFirstWords.clear();
    FMainWords.clear();
}

void TRepedWordsList::Build(const std::vector<RepedWordsRec>& Rows)
{
    Clear();
    for (const RepedWordsRec& row : Rows) {
        if (row.IsMainWords)
            AppendMainRepedWords(row.Words, row.WordsGroup);
        else
            AddRepedWords(row.Words, row.WordsGroup);
    }
    // Linking waits for the last row, so a variant's row may stand before the row of its main
    // word.
    LinkMainRepedWords();
}

void TRepedWordsList::Replace(std::string_view Text, std::vector<std::string>* NewPieces, std::string& Result,
                              std::vector<std::string>* OldPieces) const
{
    const std::u16string text = kvld::Utf8ToUtf16(Text);
    std::u16string result;
    std::u16string pending;
    // Unreplaced characters gather in pending and become one piece, the same in both lists.
    // Without piece lists pending is only emptied.
    auto flush = [&] {
        if (NewPieces && !pending.empty()) {
            NewPieces->push_back(kvld::Utf16ToUtf8(pending));
            OldPieces->push_back(kvld::Utf16ToUtf8(pending));
        }
        pending.clear();
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::u16string_view rest = std::u16string_view(text).substr(pos);
        const TRepedFirstWords* node = FindFirstWords(rest[0]);
        const TRepedWords* variant = node ? node->FindLongestPrefix(rest) : nullptr;
        if (!variant) {
            result += rest[0];
            pending += rest[0];
            ++pos;
            continue;
        }
        // The unchanged run goes out before the replacement, otherwise the pieces would no longer
        // join in text order.
        flush();
        const std::u16string& main = variant->GetMainRepedWords();
        // With "AB" standing for "X", the text "cABd" gives "cXd", the new pieces c, X, d and the
        // old pieces c, AB, d.
        result += main;
        if (NewPieces) {
            NewPieces->push_back(kvld::Utf16ToUtf8(main));
            OldPieces->push_back(kvld::Utf16ToUtf8(variant->GetWords()));
        }
        // Skips the variant in the source text; the inserted main word is not searched for
        // variants again.
        pos += variant->GetWords().size();
    }
    flush();
    Result = kvld::Utf16ToUtf8(result);
}

void TRepedWordsList::ReplaceText(std::string_view Text, std::string& Result)
{
    Replace(Text, nullptr, Result, nullptr);
}

void TRepedWordsList::ReplaceText(std::string_view Text, std::vector<std::string>& NewPieces, std::string& Result,
                                  std::vector<std::string>& OldPieces)
{
    // Replace only appends to the lists, so pieces of an earlier call have to go first.
    NewPieces.clear();
    OldPieces.clear();
    Replace(Text, &NewPieces, Result, &OldPieces);
}
