/*
 * Couples a caption index with a similarity search that holds the index's address, so captions can
 * be reloaded without linking the two again.
 */
#include "BusiModel/CadTables/unCaCompColCapList.h"

TCaCompColCapList::TCaCompColCapList() { FSimilar.SetMateDBIndex(&FIndex); }

void TCaCompColCapList::SetWordsDict(IWordsDict* Value)
{
    FIndex.SetWordsDict(Value);
    FSimilar.SetWordsDict(Value);
}

void TCaCompColCapList::LoadCaptions(const std::vector<std::string>* Captions)
{
    if (!Captions)
        return;
    TMateDataStrListReader reader(*Captions);
    FIndex.BuildIndex(reader);
}

void TCaCompColCapList::FindSimilar(const TMateData& Query, TMateDataLinkList& Result) const
{
    FSimilar.GetSimilarMates(Query, Result);
}

std::string TCaCompColCapList::MatchCaption(std::string_view Text) const
{
    try {
        TMateDataLinkList result;
        FindSimilar(TMateData("", std::string(Text)), result);
        // The front link is taken as the best match; a search that raises gives the same empty
        // answer as no match.
        return result.empty() ? std::string() : result.front()->MName;
    } catch (const std::exception&) {
        return {};
    }
}
