#pragma once
// The records that the similarity search matches against: a number (the key),
// a name, a Spec text and a unit, kept in UTF-16 ordinal order of their
// numbers, so numbers sort as texts ("10" before "2").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMateData {
public:
    TMateData() = default;
    TMateData(std::string Mno, std::string MName, std::string Spec = {}, std::string VUnit = {})
        : Mno(std::move(Mno)), MName(std::move(MName)), Spec(std::move(Spec)), VUnit(std::move(VUnit))
    {
    }
    virtual ~TMateData() = default;
    // "MName", "Spec" or "VUnit"; empty for any other name.
    std::string GetProp(std::string_view Name) const;

    std::string Mno;
    std::string MName;
    std::string Spec;
    std::string VUnit;
};

class TMateDataList;

class TMateDataReader {
public:
    virtual ~TMateDataReader() = default;
    virtual void ReadTo(TMateDataList& List) = 0;
};

// Records from a string list: number i + 1, the string as the name.
class TMateDataStrListReader : public TMateDataReader {
public:
    explicit TMateDataStrListReader(std::vector<std::string> Strings) : FStrings(std::move(Strings)) {}
    void ReadTo(TMateDataList& List) override;

private:
    std::vector<std::string> FStrings;
};

class TMateDataList {
public:
    TMateDataList() = default;
    virtual ~TMateDataList() = default;
    TMateDataList(const TMateDataList&) = delete;
    TMateDataList& operator=(const TMateDataList&) = delete;

    // Inserts in number order and answers the index; raises for an empty or a
    // second number.
    int AppendMateData(std::unique_ptr<TMateData> Data);
    void LoadFromReader(TMateDataReader& Reader);
    void Clear() { FItems.clear(); }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    TMateData* GetItem(int Index) const { return FItems[static_cast<std::size_t>(Index)].get(); }
    virtual std::unique_ptr<TMateData> CreateMateData() const { return std::make_unique<TMateData>(); }

private:
    std::vector<std::unique_ptr<TMateData>> FItems;
};

// Records held elsewhere.
using TMateDataLinkList = std::vector<const TMateData*>;
