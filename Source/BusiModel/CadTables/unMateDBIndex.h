#pragma once
// The records and the indexes of their name, Spec text and unit, built
// once from a reader and then only searched.
#include "BusiModel/CadTables/unMateData.h"
#include "BusiModel/CadTables/unMatePropIndex.h"

class TMateDBIndex {
public:
    TMateDBIndex();
    virtual ~TMateDBIndex() = default;
    TMateDBIndex(const TMateDBIndex&) = delete;
    TMateDBIndex& operator=(const TMateDBIndex&) = delete;

    void SetWordsDict(IWordsDict* Value);
    // Raises "没有设置分词算法接口，无法生成索引" without a word service.
    virtual void BuildIndex(TMateDataReader& Reader);

    const TMateDataList& GetMateDataList() const { return FMateDataList; }
    const TMatePropIndex& GetMNameIndex() const { return FMNameIndex; }
    const TMatePropIndex& GetSpecIndex() const { return FSpecIndex; }
    const TMatePropIndex& GetVUnitIndex() const { return FVUnitIndex; }

private:
    IWordsDict* FWordsDict = nullptr;
    TMateDataList FMateDataList;
    TMatePropIndex FMNameIndex{"MName"};
    TMatePropIndex FSpecIndex{"Spec"};
    TMatePropIndex FVUnitIndex{"VUnit"};
};
