#pragma once
// The precision rules of a project: how many decimals a computed value keeps,
// by the kind of the value and its unit. The list is saved with the project and
// exchanged as a precision file (".prs": XML in GB2312, root TLSTRULE). Answers
// are cached until the rules change.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCaPrecisionItem;

// Answered rounding positions by question.
class TCaPrecisionHashTable {
public:
    explicit TCaPrecisionHashTable(std::size_t Buckets) { FDigits.reserve(Buckets); }

    bool Find(const std::string& Key, int& Digits) const;
    void Add(const std::string& Key, int Digits) { FDigits[Key] = Digits; }
    void Clear() { FDigits.clear(); }
    std::size_t Count() const { return FDigits.size(); }

private:
    std::unordered_map<std::string, int> FDigits;
};

class TCaPrecisionList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaPrecisionList, TCaPersistentBaseItem)

public:
    TCaPrecisionList();
    ~TCaPrecisionList() override;

    int GetCount() const { return static_cast<int>(FItems.size()); }
    // nullptr out of range.
    TCaPrecisionItem* GetItem(int Index) const;
    // Removes every item and empties the cache.
    void Clear();
    void ClearCache() { FCache.Clear(); }
    std::size_t CachedCount() const { return FCache.Count(); }

    // Replaces the items by the file's; 0 on success. A file that cannot be read
    // whole shows "读取精度文件出错！" and leaves the list as it was (-1).
    int LoadFromFile(const std::filesystem::path& Path);
    // 0 on success; a failure shows "保存精度文件出错！" (-1).
    int SaveToFile(const std::filesystem::path& Path);

    // The rounding position (RoundToDigit's digit) for a value of Object named
    // Code in Unit: 0 without object, -2 for objects other than component and
    // steel parameters, 0 when no item has the code, -2 when the item's rule
    // gives no answer. An answer that is no integer raises EConvertError.
    int GetDigits(TObject* Object, std::string_view Code, std::string_view Unit);
    // "TCaCompParam" for component parameters (and the section-shape and atlas
    // parameters), "TCaCompSteelParam" for steel summaries and steel items, else
    // the object's class name.
    static std::string GetParamKind(TObject* Object);

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    TObject* FindByIDPath(std::string_view Path) override;

    std::string GetElementName() override { return ClassName(); }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    // One item per child element, appended.
    int ReadFromXmlNode(kvld::TXmlNode* Element) override;
    // One RULE child per item.
    int WriteToXmlNode(kvld::TXmlNode* Element) override;

private:
    TCaPrecisionItem* AppendItem();
    // As AppendItem, for an item read from a file: its path is not registered.
    TCaPrecisionItem* AppendReadItem();
    // The items of Source move here, owned by this list.
    void TakeItems(TCaPrecisionList& Source);

    std::vector<std::unique_ptr<TCaPrecisionItem>> FItems;
    TCaPrecisionHashTable FCache{64};
};
