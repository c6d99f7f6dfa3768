#include "BusiModel/CadTables/unMatchedWords.h"

#include "BusiModel/CadTables/kvldOrdinalList.h"
#include "Platform/Core/kvldErrors.h"

namespace {
const std::string& CodeOf(const TMatchData& Data) { return Data.GetCode(); }
} // namespace

TMatchData& TMatchedWords::AppendItem(const TMateData* Data)
{
    const auto at = kvld::OrdinalBound(FItems, Data->Mno, CodeOf);
    if (at != FItems.end() && (*at)->GetCode() == Data->Mno)
        throw kvld::Exception("TMatchedWords.AppendItem插入失败，关键字重复!");
    return **FItems.insert(at, CreateMatchData(Data));
}

TMatchData* TMatchedWords::FindItem(std::string_view Code) const { return kvld::OrdinalFind(FItems, Code, CodeOf); }
