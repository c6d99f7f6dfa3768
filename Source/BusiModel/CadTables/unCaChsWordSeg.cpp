/*
 * Fills a word dictionary and two replacement lists from one database file and keeps the single
 * process-wide object that owns them. The constructor links the service to the lists by address,
 * so a load only refills them and the links stay valid. A load runs dictionary, replacements,
 * synonyms in that order and turns a failure into text. The key has to be set before an enciphered
 * load starts, because the cipher takes it at that moment.
 */
#include "BusiModel/CadTables/unCaChsWordSeg.h"

#include "Library/Cipher/EnCryption.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>
#include <system_error>

namespace {

std::string& DictionaryKey()
{
    static std::string key;
    return key;
}

// Reads the "Words" field, deciphered when asked.
class TWordsField {
public:
    explicit TWordsField(bool Decipher)
    {
        if (!Decipher)
            return;
        // Raised before the first query, so a missing key leaves all three tables as they were.
        if (DictionaryKey().empty())
            throw kvld::Exception("词库已加密，但没有设置词库密钥");
        FCipher = std::make_unique<TEnCryption>();
        FCipher->InitKey(DictionaryKey(), "TCipher_1DES");
    }
    std::string Read(const kvld::TDataSet& Rows) const
    {
        const std::string value = Rows.FieldByName("Words").AsString();
        // Enciphered texts are ANSI strings of the system code page.
        return FCipher ? kvld::GbkToUtf8(FCipher->DecryptString(value)) : value;
    }

private:
    std::unique_ptr<TEnCryption> FCipher;
};

std::unique_ptr<kvld::TDataSet> Select(TBaseDB& DB, std::string_view SQL, std::string_view Table)
{
    std::unique_ptr<kvld::TDataSet> rows = DB.Query(SQL);
    if (!rows)
        throw kvld::Exception("无法读取词库表" + std::string(Table));
    return rows;
}

std::vector<RepedWordsRec> ReadReplacements(TBaseDB& DB, std::string_view SQL, std::string_view Table,
                                            const TWordsField& Words)
{
    // Only "Words" goes through the decipherer; the group number and the main-word flag are read
    // as stored.
    std::vector<RepedWordsRec> result;
    std::unique_ptr<kvld::TDataSet> rows = Select(DB, SQL, Table);
    for (rows->First(); !rows->Eof(); rows->Next())
        result.push_back({Words.Read(*rows), rows->FieldByName("WordsGroup").AsInteger(),
                          rows->FieldByName("IsMainWords").AsBoolean()});
    return result;
}

} // namespace

TCaChsWordSeg::TCaChsWordSeg()
{
    FWordsDict.SetGenWordsList(&FDictionary);
    FWordsDict.SetReplaceText(&FRepedWords);
    FWordsDict.SetSynonym(&FSynonym);
}

void TCaChsWordSeg::LoadWords(const std::vector<std::string>& Words)
{
    FDictionary.Clear();
    for (const std::string& word : Words)
        FDictionary.AddWord(word);
}

std::string TCaChsWordSeg::LoadWordsDB(const std::filesystem::path& FileName, bool Decipher)
{
    std::error_code error;
    // The error_code form makes a path that cannot be examined count as a missing file instead of
    // raising.
    if (!std::filesystem::is_regular_file(FileName, error))
        return "词库文件不存在：" + FileName.string();
    TBaseDB* db = TUniDACFactory::GetInstance().GetDB(FileName.string());
    if (!db)
        return "无法打开词库：" + FileName.string();
    try {
        const TWordsField words(Decipher);
        // A failed dictionary read empties the dictionary before the outer handler turns the
        // failure into its text.
        try {
            std::vector<std::string> list;
            std::unique_ptr<kvld::TDataSet> rows = Select(*db, "SELECT \"Words\" FROM \"WordsTbl\"", "WordsTbl");
            for (rows->First(); !rows->Eof(); rows->Next())
                list.push_back(words.Read(*rows));
            LoadWords(list);
        } catch (...) {
            FDictionary.Clear();
            throw;
        }
        // All rows are read before Build is called, so a failing read leaves this list unchanged
        // while the dictionary loaded above stays.
        FRepedWords.Build(ReadReplacements(
            *db, "SELECT \"Words\", \"WordsGroup\", \"IsMainWords\" FROM \"RepedWords\"", "RepedWords", words));
        FSynonym.Build(ReadReplacements(*db, "SELECT \"Words\", \"WordsGroup\", \"IsMainWords\" FROM \"Synonym\"",
                                        "Synonym", words));
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

TCaChsWordSeg& GetChsWordSeg()
{
    static TCaChsWordSeg segmentation;
    return segmentation;
}

void kvld::SetWordsDictKey(std::string_view Key) { DictionaryKey() = Key; }

std::filesystem::path kvld::FindWordsDB(const std::vector<std::filesystem::path>& Folders)
{
    std::error_code error;
    for (const auto& folder : Folders)
        if (const auto file = folder / "系统数据" / "ColCapWords.FDB"; std::filesystem::is_regular_file(file, error))
            return file;
    // With folders A and B and the file in neither, the answer is the path under A, so LoadWordsDB
    // can name a concrete file in its message. No folders give an empty path.
    return Folders.empty() ? std::filesystem::path() : Folders.front() / "系统数据" / "ColCapWords.FDB";
}
