/*
 * Fills and keeps a list of records sorted by number. LoadFromReader hands the list to a reader;
 * the string-list reader empties it, has it create the records and passes each to AppendMateData,
 * which enforces the order and the uniqueness of the numbers.
 */
#include "BusiModel/CadTables/unMateData.h"

#include "BusiModel/CadTables/unWordsDataList.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

std::string TMateData::GetProp(std::string_view Name) const
{
    if (Name == "MName")
        return MName;
    if (Name == "Spec")
        return Spec;
    if (Name == "VUnit")
        return VUnit;
    return {};
}

void TMateDataStrListReader::ReadTo(TMateDataList& List)
{
    List.Clear();
    for (std::size_t i = 0; i < FStrings.size(); ++i) {
        std::unique_ptr<TMateData> data = List.CreateMateData();
        data->Mno = std::to_string(i + 1);
        data->MName = FStrings[i];
        // Appending sorts by text, so of ten strings the tenth lands at index 1, between "1" and
        // "2".
        List.AppendMateData(std::move(data));
    }
}

int TMateDataList::AppendMateData(std::unique_ptr<TMateData> Data)
{
    if (Data->Mno.empty())
        throw kvld::Exception("TMateDataList.AppendMateData无法插入，材料编号不允许为空!");
    // The first record not below the new number is both the insertion place and the one spot where
    // an equal number can stand.
    const auto at = std::lower_bound(FItems.begin(), FItems.end(), Data->Mno, [](const auto& Item, const std::string& Key) {
        return kvld::CompareUtf16(Item->Mno, Key) < 0;
    });
    if (at != FItems.end() && (*at)->Mno == Data->Mno)
        throw kvld::Exception("TMateDataList.AppendMateData无法插入，已经有同编号材料存在!");
    return static_cast<int>(FItems.insert(at, std::move(Data)) - FItems.begin());
}

void TMateDataList::LoadFromReader(TMateDataReader& Reader) { Reader.ReadTo(*this); }
