#pragma once
// Proposes, for the text of a drawn table's header cell, the most similar
// caption of the table kind's caption list.
#include "BusiModel/CadTables/unMateDBIndex.h"
#include "BusiModel/CadTables/unMateSimilar.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompColCapList {
public:
    TCaCompColCapList();
    TCaCompColCapList(const TCaCompColCapList&) = delete;
    TCaCompColCapList& operator=(const TCaCompColCapList&) = delete;

    void SetWordsDict(IWordsDict* Value);
    // Rebuilds the index from the captions (number = place from 1); nothing
    // without a list.
    void LoadCaptions(const std::vector<std::string>* Captions);
    // The caption of the most similar record; empty when none shares a word.
    std::string MatchCaption(std::string_view Text) const;
    void FindSimilar(const TMateData& Query, TMateDataLinkList& Result) const;

private:
    TMateDBIndex FIndex;
    TMateSimilar FSimilar;
};
