#pragma once
// Where a word of the index stands in one record: the record and every place
// of the word in its text.
#include "BusiModel/CadTables/unMateData.h"

#include <string>
#include <vector>

struct TPosRec {
    // The word as the record's text has it, and its 1-based place there.
    std::string OrgWords;
    int StartPos = 0;
};

class TMatchData {
public:
    explicit TMatchData(const TMateData* Data) : FData(Data) {}
    virtual ~TMatchData() = default;
    const std::string& GetCode() const { return FData->Mno; }
    const TMateData* GetData() const { return FData; }
    void AddPosRec(TPosRec Rec) { FPosRecs.push_back(std::move(Rec)); }
    const std::vector<TPosRec>& GetPosRecs() const { return FPosRecs; }

private:
    const TMateData* FData;
    std::vector<TPosRec> FPosRecs;
};
