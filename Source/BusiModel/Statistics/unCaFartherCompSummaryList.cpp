#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "BusiModel/Statistics/kvldSummaryLists.h"

KVLD_DEFINE_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaFartherCompSummaryList>, {})

void TCaFartherCompSummaryList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaFartherCompSummary>::Clear();
}

void TCaFartherCompSummaryList::RemoveEmptySummaries()
{
    kvld::RemoveEmptyEntries(*this, this, [](TCaFartherCompSummary& Summary) { return Summary.CountCompSummaries() == 0; });
}

void TCaFartherCompSummaryList::WriteEntries(kvld::TStream* Stream) { kvld::WriteSummaryEntries(*this, *this, Stream); }

int TCaFartherCompSummaryList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes,
                                            TObject*& Child)
{
    return kvld::ReadSummaryEntry(*this, *this, "FARCOMPSUMMARY", Name, Attributes, Child);
}
