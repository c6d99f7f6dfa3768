#include "BusiModel/Project/unCaOverlapList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaOverlapList, TCaPersistentBaseItem, kvld::NewModelObject<TCaOverlapList>, {})

namespace {

TCaOverlapList* gOverlapList = nullptr;

bool SamePair(const TCaOverlapItem& A, const TCaOverlapItem& B)
{
    const std::string a1 = A.GetAIDPath(), a2 = A.GetBIDPath();
    const std::string b1 = B.GetAIDPath(), b2 = B.GetBIDPath();
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

} // namespace

void TCaOverlapList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaOverlapList*>(Source);
    if (!other || other == this)
        return;
    kvld::CopyEntries(*this, this, *other, [] { return kvld::NewObject<TCaOverlapItem>(); });
}

int TCaOverlapList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "OLInfo");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaOverlapList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                 TObject*& Child)
{
    if (kvld::SameText(Name, "OLInfo"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaOverlapItem>(); }, &Code);
}

void TCaOverlapList::RemoveDuplicatePairs()
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaOverlapItem& finding = *EntryAt(i);
        for (int j = GetCount() - 1; j > i; --j)
            if (SamePair(finding, *EntryAt(j))) {
                Delete(j);
                break;
            }
    }
}

TCaOverlapList* GlobalOverlapList() { return gOverlapList; }

void SetGlobalOverlapList(TCaOverlapList* List) { gOverlapList = List; }
