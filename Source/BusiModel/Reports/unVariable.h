#pragma once
// The report variable dictionary "Print.dict" of the report template folder:
// categories named after the adapters' captions, each with the variables of
// the templates and the row fields that supply them. Read only; a tool of the
// build writes it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TDictReader;
}

// One report variable: the name the template writes (category, "_", a word),
// the row's published property that supplies it and how a missing value
// prints (0 the empty text, 1 the integer 0, others nothing).
class TVariable {
public:
    const std::string& GetName() const { return FName; }
    const std::string& GetFieldName() const { return FFieldName; }
    int GetDataType() const { return FDataType; }
    // False on any read error.
    bool LoadFromReader(kvld::TDictReader& Reader);

private:
    std::string FName;
    std::string FFieldName;
    int FDataType = 0;
};

class TCategory {
public:
    const std::string& GetName() const { return FName; }
    int Count() const { return static_cast<int>(FVariables.size()); }
    const TVariable* Variables(int Index) const { return FVariables.at(static_cast<std::size_t>(Index)).get(); }
    // The first variable of that name; nullptr when there is none.
    const TVariable* FindVariable(std::string_view Name) const;
    // False when the name, the count or a variable fails to read; the failed
    // variable is not kept.
    bool LoadFromReader(kvld::TDictReader& Reader);

private:
    std::string FName;
    std::vector<std::unique_ptr<TVariable>> FVariables;
};

class TDictionary {
public:
    TDictionary();
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    // Appends the file's categories. False when a category or a variable
    // fails to read (those before it stay). Raises EReadError for a file that
    // cannot be opened or whose first byte is not the list start or whose
    // last byte is not the list end.
    bool LoadFromFile(const std::filesystem::path& FileName);
    const std::filesystem::path& GetFileName() const { return FFileName; }

    int Count() const { return static_cast<int>(FCategories.size()); }
    const TCategory* Categories(int Index) const { return FCategories.at(static_cast<std::size_t>(Index)).get(); }
    const TCategory* FindCategory(std::string_view Name) const;
    // The variable VarName of the category before its first "_"; nullptr
    // without "_" or with an empty category part.
    const TVariable* FindVariable(std::string_view VarName) const;

private:
    std::vector<std::unique_ptr<TCategory>> FCategories;
    std::filesystem::path FFileName;
};

// The text of VarName before its first "_"; empty without "_".
std::string CategoryOfVariable(std::string_view VarName);

namespace kvld {

// The typed values of the dictionary stream: integers of one, two or four
// bytes; texts in the system's code page (short and long), UTF-16 or UTF-8.
// Every read raises EReadError at the end of the data or on an unknown type.
class TDictReader {
public:
    explicit TDictReader(std::string_view Bytes) : FBytes(Bytes) {}
    int ReadByte();
    int ReadInteger();
    std::string ReadString();
    bool AtEnd() const { return FPos >= FBytes.size(); }

private:
    std::string_view Take(std::size_t Count);
    std::int32_t ReadLittle(std::size_t Width);

    std::string_view FBytes;
    std::size_t FPos = 0;
};

// The type bytes of the stream.
inline constexpr int kDictListStart = 0x01;
inline constexpr int kDictListEnd = 0x00;
inline constexpr int kDictInt8 = 0x02;
inline constexpr int kDictInt16 = 0x03;
inline constexpr int kDictInt32 = 0x04;
inline constexpr int kDictShortAnsi = 0x06;
inline constexpr int kDictLongAnsi = 0x0C;
inline constexpr int kDictUtf16 = 0x12;
inline constexpr int kDictUtf8 = 0x14;

// The message callers show for a dictionary that did not read whole.
inline constexpr std::string_view kBadDictionaryText = "无法读取变量字典！请检查该文件是否被破坏。";

} // namespace kvld
