#include "BusiModel/Project/unCaClipBoard.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "Library/BaseItem/unListIntf.h"

#include <exception>

namespace {

// Frees what Holder holds; a failure while freeing is dropped so that the
// next part is still freed.
template <class T> void FreeQuietly(std::unique_ptr<T>& Holder) noexcept
{
    try {
        Holder.reset();
    } catch (const std::exception&) {
        // nothing more can be done while the clipboard goes
    }
}

} // namespace

TCaClipBoard::TCaClipBoard(bool OwnsCopies)
    : FOwnsCopies(OwnsCopies), FClipProject(kvld::MakeUnrecorded<TCaClipProject>()),
      FMessages(std::make_unique<TCaClipBoardMsgList>())
{
}

TCaClipBoard::~TCaClipBoard()
{
    try {
        ReleaseCopies();
    } catch (const std::exception&) {
        // as FreeQuietly
    }
    FPasted.clear();
    FreeQuietly(FClipProject);
    FreeQuietly(FMessages);
}

void TCaClipBoard::ReleaseCopies()
{
    std::vector<TObject*> copies;
    copies.swap(FCopies);
    if (!FOwnsCopies)
        return;
    // A copy that a list of the paste-source project took belongs to that
    // list; only the others are the clipboard's to free.
    for (TObject* copy : copies) {
        auto* item = dynamic_cast<ICaOwner*>(copy);
        if (!item || !item->GetOwner())
            std::unique_ptr<TObject>{copy}.reset();
    }
}

void TCaClipBoard::Clear()
{
    FClipClassName.clear();
    FClipOwnerClassName.clear();
    ReleaseCopies();
    FPasted.clear();
    FClipProject->ClearCopiedObjects();
    FClipProject->ResetAllLists();
    FMessages->ClearMessages();
}

int TCaClipBoard::CopyObjects(const std::vector<TObject*>* Sources, bool IsCut)
{
    if (!Sources)
        return -1;
    // Nothing made in the paste-source project is recorded for undo.
    kvld::TUndoSuspendScope suspended;
    Clear();
    for (TObject* source : *Sources) {
        auto* copyable = dynamic_cast<ICaCopyPaste*>(source);
        if (!copyable)
            continue;
        TObject* copy = copyable->CreateCopyFor(FClipProject.get(), nullptr, nullptr);
        copyable->AddRelativeToProject(FClipProject.get(), nullptr, source, copy, source);
        if (!copy)
            continue;
        FCopies.push_back(copy);
        if (OnAfterCopyItem)
            OnAfterCopyItem(this, source, copy);
    }
    RemoveCutObjects(IsCut, *Sources);
    return 0;
}

void TCaClipBoard::RemoveCutObjects(bool IsCut, const std::vector<TObject*>& Sources)
{
    if (IsCut) {
        for (TObject* source : Sources) {
            auto* item = dynamic_cast<ICaBaseItem*>(source);
            auto* owner = item ? dynamic_cast<IList*>(item->GetOwner()) : nullptr;
            if (owner)
                owner->Remove(source);
        }
    }
    FIsCutItem = IsCut;
}

int TCaClipBoard::PasteTo(TObject* TargetProject, TObject* OwnerItem)
{
    if (!OwnerItem)
        return -1;
    for (TObject* copy : FCopies) {
        auto* copyable = dynamic_cast<ICaCopyPaste*>(copy);
        if (!copyable)
            continue;
        TObject* pasted = copyable->CreateCopyFor(TargetProject, OwnerItem, nullptr);
        copyable->AddRelativeToProject(TargetProject, OwnerItem, copy, pasted, copy);
        if (pasted)
            FPasted.push_back(pasted);
        if (OnAfterPasteItemAssign)
            OnAfterPasteItemAssign(this, copy, OwnerItem, pasted);
    }
    return -1;
}
