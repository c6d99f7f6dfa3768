#pragma once
// The copy and paste buffer of the component store: component sets, library
// components or parameters are copied into copies of its own, so that the
// sources may change or go after copying and one copy pastes many times.
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompStoreClipBoard : public TObject {
    KVLD_CLASS(TCaCompStoreClipBoard, TObject)

public:
    using TCopyAssignEvent = std::function<void(TObject* Sender, TObject* Source, TObject* Copy)>;
    using TPasteAssignEvent = std::function<void(TObject* Sender, TObject* Copy, TObject* Owner, TObject* Pasted)>;
    using TNotifyEvent = std::function<void(TObject* Sender)>;

    TCaCompStoreClipBoard() = default;
    ~TCaCompStoreClipBoard() override;
    TCaCompStoreClipBoard(const TCaCompStoreClipBoard&) = delete;
    TCaCompStoreClipBoard& operator=(const TCaCompStoreClipBoard&) = delete;

    // Empties the class names and the buffer; no paste index.
    void Clear();
    // 0, or -1 for an empty list or a first object without the base-item
    // interface. Objects of another class than the first raise
    // "不能复制多个不同类别的对象。" (the copies made before stay). With Cut
    // every source leaves its owner's list at once.
    int CopyItems(const std::vector<TObject*>& Objects, bool Cut);
    int Copy(const std::vector<TObject*>& Objects) { return CopyItems(Objects, false); }
    // Pastes a fresh object per buffered copy into Target before Reference
    // (appended when Reference is nil or not in Target), in buffer order.
    // Parameters pasted into a parameter list take a code (and name) the
    // list does not have yet. 0, or -1 with Target unchanged.
    int Paste(TObject* Target, bool SelectionPaste, TObject* Reference);
    // A new object of the registered class; nullptr for another name.
    static std::unique_ptr<TObject> CreateByClassName(std::string_view ClassName);

    const std::string& GetClipClassName() const { return FClipClassName; }
    const std::string& GetClipOwnerClassName() const { return FClipOwnerClassName; }
    TObject* GetPasteDestRoot() const { return FPasteDestRoot; }
    bool GetSelectionPaste() const { return FSelectionPaste; }
    bool GetIsCutItem() const { return FIsCutItem; }
    int GetPasteIndex() const { return FPasteIndex; }
    int GetCount() const { return static_cast<int>(FBuffer.size()); }
    TObject* GetItem(int Index) const { return FBuffer.at(static_cast<std::size_t>(Index)).get(); }
    // The objects the last paste made (not owned).
    const std::vector<TObject*>& GetPastedItems() const { return FLastPasted; }

    TCopyAssignEvent OnAfterCopyItemAssign;
    TPasteAssignEvent OnAfterPasteItemAssign;
    TNotifyEvent OnAfterPaste;

private:
    void PasteObjects(TObject* Target);
    void PasteParams(TObject* Target);
    // Inserts at the paste index, which then moves past the new object so
    // that several objects keep their buffer order.
    void InsertAtPasteIndex(TObject* Target, TObject* Item);

    std::string FClipClassName;
    std::string FClipOwnerClassName;
    std::vector<std::unique_ptr<TObject>> FBuffer;
    TObject* FPasteDestRoot = nullptr;
    bool FSelectionPaste = true;
    bool FIsCutItem = false;
    int FPasteIndex = -1;
    std::vector<TObject*> FPasted;
    std::vector<TObject*> FLastPasted;
};
