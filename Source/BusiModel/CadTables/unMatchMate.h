#pragma once
// A candidate record of one search: the places of its text that matched words
// of the query, one per place, and its score.
#include "BusiModel/CadTables/unMateData.h"

#include <string>
#include <vector>

struct TMatRec {
    std::string MatchWords;
    std::string OrgWords;
    int StartPos = 0;
    // How many further times the same place was matched.
    int DupeCout = 0;
};

class TMatchMate {
public:
    // Raises "链接的材料为空" without a record.
    explicit TMatchMate(const TMateData* Data);
    virtual ~TMatchMate() = default;
    std::string GetCode() const { return FData ? FData->Mno : std::string(); }
    const TMateData* GetData() const { return FData; }
    // In place order; a second match of a place only counts up its DupeCout.
    // Raises for the place 0.
    void AppendMatRec(TMatRec Rec);
    const std::vector<TMatRec>& GetMatRecs() const { return FMatRecs; }
    double SimilarVal = 0;

private:
    const TMateData* FData;
    std::vector<TMatRec> FMatRecs;
};
