// A component taking the content of its copy on another floor.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"

void TCaComponent::AssignFromFloorCopy(TObject* Source)
{
    auto* source = dynamic_cast<TCaComponent*>(Source);
    if (!source || source == this)
        return;
    AssignCommon(*source, true);
    if (auto* summary = dynamic_cast<ICaCompSummaryMembers*>(GetCompSummaryObj()))
        summary->AddRelatedComp(this);
    AssignShapeFrom(*source);
    FIfSpanBPComp = source->FIfSpanBPComp;
    const int own = GetChildCount();
    const int theirs = source->GetChildCount();
    if (own == theirs) {
        for (int i = 0; i < own; ++i)
            if (auto* child = dynamic_cast<TCaComponent*>(GetChild(i)))
                child->AssignForCopy(source->GetChild(i));
    } else if (own < theirs) {
        for (int i = own; i < theirs; ++i)
            AppendNewChild()->AssignForCopy(source->GetChild(i));
    } else {
        // The surplus goes from the end: the positions that have a source keep theirs.
        for (int i = own - 1; i >= theirs; --i)
            DeleteChild(i);
    }
}
