#pragma once
// The program's own clipboard of drawn objects (the system clipboard is not
// used): copies of the copied objects live in a private paste-source project;
// a paste asks each copy for its counterpart in a target project under a
// target owner, re-linking what the copy refers to. The drawing board, the
// copying commands and some property dialogs each own one.
#include "BusiModel/Project/unCaClipBoardMsg.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class TCaClipProject;

class TCaClipBoard : public TObject {
public:
    using TAfterCopyItemAssignEvent =
        std::function<void(TCaClipBoard* Sender, TObject* ACopySrcItem, TObject* ACopyDestItem)>;
    using TAfterCopyItemEvent = TAfterCopyItemAssignEvent;
    using TAfterItemAssignEvent =
        std::function<void(TCaClipBoard* Sender, TObject* ACopySrcItem, TObject* AOwnerItem, TObject* APasteItem)>;
    using TAfterPasteEvent = std::function<void(TCaClipBoard* Sender)>;

    // OwnsCopies: the copies that no list of the paste-source project took
    // are freed with the clipboard's content.
    explicit TCaClipBoard(bool OwnsCopies = false);
    ~TCaClipBoard() override;
    TCaClipBoard(const TCaClipBoard&) = delete;
    TCaClipBoard& operator=(const TCaClipBoard&) = delete;

    // Forgets the class names, the copies and the pasted objects, empties the
    // paste-source project and the messages' lines.
    void Clear();
    // -1 for nil Sources, else 0. With IsCut the sources leave their owners.
    int CopyObjects(const std::vector<TObject*>* Sources, bool IsCut);
    int Copy(const std::vector<TObject*>* Sources) { return CopyObjects(Sources, false); }
    // Pastes every copy under OwnerItem (nothing for nil); TargetProject may be
    // nil. Always -1.
    int PasteTo(TObject* TargetProject, TObject* OwnerItem);

    void AddMessage(std::string_view Text, const std::type_info& MessageClass)
    {
        FMessages->AddMessage(Text, MessageClass);
    }
    void ClearMessages() { FMessages->ClearMessages(); }
    std::string GetMessagesText() const { return FMessages->GetMessagesText(); }

    const std::string& GetClipClassName() const { return FClipClassName; }
    void SetClipClassName(std::string_view Value) { FClipClassName = Value; }
    const std::string& GetClipOwnerClassName() const { return FClipOwnerClassName; }
    void SetClipOwnerClassName(std::string_view Value) { FClipOwnerClassName = Value; }
    bool GetIsCutItem() const { return FIsCutItem; }

    const std::vector<TObject*>& GetCopies() const { return FCopies; }
    const std::vector<TObject*>& GetPasted() const { return FPasted; }
    TCaClipProject* GetClipProject() const { return FClipProject.get(); }
    TCaClipBoardMsgList& GetMessages() const { return *FMessages; }

    // Assignable; the clipboard itself fires only the copy and paste-assign events.
    TAfterCopyItemAssignEvent OnAfterCopyItemAssign;
    TAfterCopyItemEvent OnAfterCopyItem;
    TAfterItemAssignEvent OnAfterPasteItemAssign;
    TAfterPasteEvent OnAfterPaste;

private:
    void RemoveCutObjects(bool IsCut, const std::vector<TObject*>& Sources);
    void ReleaseCopies();

    bool FOwnsCopies;
    bool FIsCutItem = false;
    std::string FClipClassName;
    std::string FClipOwnerClassName;
    std::vector<TObject*> FCopies;
    std::vector<TObject*> FPasted;
    std::unique_ptr<TCaClipProject> FClipProject;
    std::unique_ptr<TCaClipBoardMsgList> FMessages;
};
