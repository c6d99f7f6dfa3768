/*
 * Clones model objects into a buffer and later pastes fresh clones of that buffer into a list.
 * CopyItems fills the buffer and records the class name of the first object, which Paste reads to
 * choose between the general way and the one for parameters. Both ways insert through one shared
 * paste index and gather the new objects in FPasted, which becomes the list of last pasted items
 * at the end. A copy has to come first, as Paste gives -1 on an empty buffer.
 */
#include "BusiModel/ComponentSets/unCaCompStoreClipBoard.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaCompStoreClipBoard, TObject, nullptr, {})

namespace {

ICaBaseItem* BaseItem(TObject* Object) { return dynamic_cast<ICaBaseItem*>(Object); }

} // namespace

TCaCompStoreClipBoard::~TCaCompStoreClipBoard() = default;

// The cut flag, the destination root and the last pasted items are left as they are.
void TCaCompStoreClipBoard::Clear()
{
    FClipClassName.clear();
    FClipOwnerClassName.clear();
    FPasteIndex = -1;
    FBuffer.clear();
}

std::unique_ptr<TObject> TCaCompStoreClipBoard::CreateByClassName(std::string_view ClassName)
{
    return std::unique_ptr<TObject>(TCaBaseItemFactory::GetInstance().CreateItem(ClassName));
}

int TCaCompStoreClipBoard::CopyItems(const std::vector<TObject*>& Objects, bool Cut)
{
    Clear();
    if (Objects.empty() || !Objects.front())
        return -1;
    FClipClassName = Objects.front()->ClassName();
    ICaBaseItem* first = BaseItem(Objects.front());
    if (!first)
        return -1;
    if (TObject* owner = first->GetOwner())
        FClipOwnerClassName = owner->ClassName();
    for (TObject* source : Objects) {
        // The throw comes before the removal loop, so a mixed selection that was to be cut loses
        // nothing from its lists.
        if (!source || source->ClassName() != FClipClassName)
            throw kvld::Exception("不能复制多个不同类别的对象。");
        std::unique_ptr<TObject> copy = CreateByClassName(FClipClassName);
        ICaBaseItem* item = BaseItem(copy.get());
        if (!item)
            continue;
        item->Assign(source);
        FBuffer.push_back(std::move(copy));
        if (OnAfterCopyItemAssign)
            OnAfterCopyItemAssign(this, source, FBuffer.back().get());
    }
    FIsCutItem = Cut;
    // Removal waits until every source has been copied. All sources share the class of the first,
    // which passed the interface test, and a source whose owner is not a list stays where it is.
    if (Cut)
        for (TObject* source : Objects)
            if (auto* list = dynamic_cast<IList*>(BaseItem(source)->GetOwner()))
                list->Remove(source);
    return 0;
}

int TCaCompStoreClipBoard::Paste(TObject* Target, bool SelectionPaste, TObject* Reference)
{
    FPasteDestRoot = nullptr;
    ICaBaseItem* target = BaseItem(Target);
    if (!target || FBuffer.empty())
        return -1;
    FPasteDestRoot = target->GetRoot();
    FPasted.clear();
    auto* list = dynamic_cast<IList*>(Target);
    if (!list)
        return -1;
    FPasteIndex = Reference ? list->IndexOf(Reference) : -1;
    FSelectionPaste = SelectionPaste;
    // PasteParams casts its target without a check and relies on the test made here.
    if (FClipClassName != "TCaCompParam")
        PasteObjects(Target);
    else if (dynamic_cast<TCaCompParamList*>(Target))
        PasteParams(Target);
    // The member is cleared after the move because a moved-from vector has no promised content.
    FLastPasted = std::move(FPasted);
    FPasted.clear();
    return 0;
}

void TCaCompStoreClipBoard::InsertAtPasteIndex(TObject* Target, TObject* Item)
{
    // With a paste index of 2, three objects land at 2, 3 and 4; an index of -1 stays -1, so each
    // one is appended. Paste has already made sure that the target is a list.
    dynamic_cast<IList*>(Target)->Insert(FPasteIndex, Item);
    if (FPasteIndex >= 0)
        ++FPasteIndex;
}

void TCaCompStoreClipBoard::PasteObjects(TObject* Target)
{
    for (const std::unique_ptr<TObject>& copy : FBuffer) {
        std::unique_ptr<TObject> made = CreateByClassName(copy->ClassName());
        ICaBaseItem* item = BaseItem(made.get());
        if (!item)
            continue;
        item->SetOwner(Target);
        item->Assign(copy.get());
        // The smart pointer gives the object up before the insert; otherwise it would delete at
        // the end of the turn what the list still holds.
        TObject* pasted = made.release();
        InsertAtPasteIndex(Target, pasted);
        FPasted.push_back(pasted);
        if (OnAfterPasteItemAssign)
            OnAfterPasteItemAssign(this, copy.get(), Target, pasted);
    }
    if (OnAfterPaste)
        OnAfterPaste(this);
}

void TCaCompStoreClipBoard::PasteParams(TObject* Target)
{
    auto* list = static_cast<TCaCompParamList*>(Target);
    for (const std::unique_ptr<TObject>& copy : FBuffer) {
        auto* source = dynamic_cast<TCaCompParam*>(copy.get());
        // Asked anew for each copy, when the earlier ones are already in the list, so two buffered
        // parameters with the same code still get different ones. A copy that is no parameter
        // yields an empty code and is skipped.
        const std::string code = source ? list->MakeUniqueCode(source->GetCode()) : std::string();
        if (code.empty())
            continue;
        std::unique_ptr<TObject> made = CreateByClassName(copy->ClassName());
        auto* param = dynamic_cast<TCaCompParam*>(made.get());
        if (!param)
            continue;
        param->SetOwner(list);
        // Assign runs before the code and name are set, so nothing it copies can replace the
        // unique code.
        param->Assign(source);
        // The list refuses a second parameter of a taken name as of a taken code.
        param->SetCode(code);
        param->SetName(code);
        made.release();
        InsertAtPasteIndex(Target, param);
        FPasted.push_back(param);
    }
}
