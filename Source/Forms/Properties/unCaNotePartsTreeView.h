#pragma once
// The rows of the note component chooser: the note library's components as a
// small tree by specialty, category and sub-class. A row's expanded state is
// that of the library's classification object it stands for, so it lasts from
// one opening of the chooser to the next.
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseItem;
class TCaSysNoteComponent;

class TCaNotePartsBaseViewItem : public TObject {
public:
    TCaNotePartsBaseViewItem() = default;
    TCaNotePartsBaseViewItem(const TCaNotePartsBaseViewItem&) = delete;
    TCaNotePartsBaseViewItem& operator=(const TCaNotePartsBaseViewItem&) = delete;

    std::string Name;
    // "构件" for a component row; "专业" or "构件大类" for a row made while
    // placing a component; empty otherwise.
    std::string Code;
    std::string Spec;
    // 0 specialty, 1 category, 2 sub-class, 3 component.
    int Level = 0;
    std::string Description;
    std::string DigitalResult;
    std::string Qty;

    // The object stands for the row; a note component also gives its name,
    // code, description and drawing kind. Nothing for none.
    void LinkObject(TObject* Object);
    TObject* GetLinkedObject() const { return FLinked; }
    TCaSysNoteComponent* GetComponent() const;
    // 1 "点", 2 "线", 3 "线段", 4 "面", 8 "便签"; any other kind empty.
    std::string GetDigitizerType() const;

    bool GetExpanded() const;
    void Expand();
    void Collapse();

    // The new child, owned by this row; children are kept in insertion order.
    TCaNotePartsBaseViewItem& AddChild();
    int GetCount() const { return static_cast<int>(FChildren.size()); }
    TCaNotePartsBaseViewItem* GetChild(int Index) const;
    void Clear() { FChildren.clear(); }
    // The first direct child of exactly that name; nullptr when none.
    TCaNotePartsBaseViewItem* FindChildByName(std::string_view Text) const;

private:
    TObject* FLinked = nullptr;
    int FDigitizerType = 0;
    std::vector<std::unique_ptr<TCaNotePartsBaseViewItem>> FChildren;
};

class TCaNotePartsTreeView : public TBaseDataView {
public:
    TCaNotePartsTreeView() = default;

    // Collapses every category row at the next rebuild of the visible rows.
    bool CollapseCategories = false;
    // The rows rebuilt from the owner object, a note component library; 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    TCaNotePartsBaseViewItem& Root() { return FRoot; }

private:
    void CollapseCategoryRows(TCaNotePartsBaseViewItem& Row);
    void CollectVisible(TCaNotePartsBaseViewItem& Row);

    TCaNotePartsBaseViewItem FRoot;
};
