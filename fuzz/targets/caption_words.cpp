// The word database of the CAD table captions, as its rows reach the word
// segmentation: the dictionary's words, the directly replaceable words and
// the synonyms (each row "words<TAB>group<TAB>main"), enciphered or not, then
// captions split by them. Lines starting "W " are words, "R " replaceable
// rows, "S " synonym rows, "T " captions, "K " a key under which the words
// that follow are read as enciphered. No input crashes or hangs the
// segmentation, and every replacement keeps its pieces: the new ones joined
// give the result, the old ones the caption.
#include "FuzzTarget.h"

#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "Library/Cipher/EnCryption.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf16.h"

#include <memory>
#include <string>
#include <vector>

using namespace kvld;

namespace {

std::string Joined(const std::vector<std::string>& Pieces)
{
    std::string text;
    for (const std::string& piece : Pieces)
        text += piece;
    return text;
}

RepedWordsRec RowOf(std::string_view Line)
{
    RepedWordsRec row;
    const std::size_t first = Line.find('\t');
    row.Words = std::string(Line.substr(0, first));
    if (first != std::string_view::npos) {
        const std::string_view rest = Line.substr(first + 1);
        const std::size_t second = rest.find('\t');
        std::int32_t group = 0;
        if (TryStrToInt(rest.substr(0, second), group))
            row.WordsGroup = group;
        row.IsMainWords = second != std::string_view::npos && rest.substr(second + 1) == "1";
    }
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    std::vector<std::string> words;
    std::vector<RepedWordsRec> replaceable;
    std::vector<RepedWordsRec> synonyms;
    std::vector<std::string> captions;
    std::unique_ptr<TEnCryption> cipher;
    while (!text.empty()) {
        // The last line needs no line feed.
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() < 2 || line[1] != ' ')
            continue;
        std::string value(line.substr(2));
        if (line[0] == 'K') {
            cipher = std::make_unique<TEnCryption>();
            cipher->InitKey(value, "TCipher_1DES");
            continue;
        }
        if (cipher && line[0] != 'T') {
            try {
                value = GbkToUtf8(cipher->DecryptString(value));
            } catch (const Exception&) {
                continue;
            }
        }
        switch (line[0]) {
        case 'W': words.push_back(value); break;
        case 'R': replaceable.push_back(RowOf(value)); break;
        case 'S': synonyms.push_back(RowOf(value)); break;
        // A caption reaches the segmentation as the drawing's reader decoded
        // it: valid UTF-8, each damaged byte one replacement character.
        case 'T': captions.push_back(Utf16ToUtf8(Utf8ToUtf16(value))); break;
        default: break;
        }
    }
    TCaChsWordSeg segmentation;
    segmentation.LoadWords(words);
    try {
        segmentation.GetRepedWords().Build(replaceable);
        segmentation.GetSynonym().Build(synonyms);
    } catch (const Exception&) {
        // A table that names a word twice is refused, as its loading says.
        return 0;
    }
    for (const std::string& caption : captions) {
        for (TRepedWordsList* list : {&segmentation.GetRepedWords(), &segmentation.GetSynonym()}) {
            std::vector<std::string> newPieces;
            std::vector<std::string> oldPieces;
            std::string result;
            list->ReplaceText(caption, newPieces, result, oldPieces);
            if (Joined(newPieces) != result)
                fuzz::Finding("the new pieces of a replacement do not give its result", caption);
            if (Joined(oldPieces) != caption)
                fuzz::Finding("the old pieces of a replacement do not give the caption", caption);
        }
        try {
            TWordsDataList normal;
            TWordsDataList given;
            segmentation.GetWordsDict().GenWordsList(caption, normal, given);
        } catch (const Exception&) {
            // A caption the segmenter cannot split is refused with its message.
        }
    }
    return 0;
}
