#include "BusiModel/CadTables/unMateDBIndex.h"

#include "Platform/Core/kvldErrors.h"

TMateDBIndex::TMateDBIndex() = default;

void TMateDBIndex::SetWordsDict(IWordsDict* Value)
{
    FWordsDict = Value;
    FMNameIndex.SetWordsDict(Value);
    FSpecIndex.SetWordsDict(Value);
    FVUnitIndex.SetWordsDict(Value);
}

void TMateDBIndex::BuildIndex(TMateDataReader& Reader)
{
    if (!FWordsDict)
        throw kvld::Exception("没有设置分词算法接口，无法生成索引");
    FMNameIndex.Clear();
    FSpecIndex.Clear();
    FVUnitIndex.Clear();
    FMateDataList.Clear();
    FMateDataList.LoadFromReader(Reader);
    for (int i = 0; i < FMateDataList.GetCount(); ++i) {
        const TMateData& data = *FMateDataList.GetItem(i);
        FMNameIndex.AddMateData(data);
        FSpecIndex.AddMateData(data);
        FVUnitIndex.AddMateData(data);
    }
}
