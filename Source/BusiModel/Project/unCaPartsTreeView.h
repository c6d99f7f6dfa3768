#pragma once
// The tree of a component store: discipline, category and sub-class from the
// store's catalogue, below them the store's component definitions ("构件分类")
// and below each its components and child components ("构件"). The tree is
// rebuilt on every bind; its expanded state lives in the model objects the rows
// stand for, so that it survives the rebuilds and is shared by every view.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaSimpleCompBusiType;
class TCaSysComponentSet;

// One row of the tree: its children (owned) and the model object it stands for
// (not owned; nothing for the root and for rows made for unknown kinds).
class TCaPartsBaseViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPartsBaseViewItem, TCaDefaultBaseItemList)

public:
    TObject* GetObject() const { return FObject; }
    void SetObject(TObject* Object) { FObject = Object; }
    // Takes the component's name, description and digitizer type, and the code "构件".
    void BindComponent(TCaBaseComponent* Component);

    // "" for none, "点", "线", "线段", "面"; other types give an empty text too.
    std::string GetDigitizerTypeText() const;
    void SetDigitizerTypeText(std::string) {}
    std::string GetDescription() const { return FDescription; }
    void SetDescription(std::string Value) { FDescription = std::move(Value); }
    std::string GetDigitalResult() const { return FDigitalResult; }
    void SetDigitalResult(std::string Value) { FDigitalResult = std::move(Value); }
    std::string GetQty() const { return FQty; }
    void SetQty(std::string Value) { FQty = std::move(Value); }

    // The model object's state; true without one.
    bool GetExpanded() const override;
    // On the model object (with its deep flag); nothing without one.
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;

    // A new child at the end.
    TCaPartsBaseViewItem* AddChild(std::string_view Code, std::string_view Name, TObject* Object);
    TCaPartsBaseViewItem* Child(int Index) const;
    // The first child of exactly that name, nullptr when none.
    TCaPartsBaseViewItem* ChildNamed(std::string_view Name) const;

private:
    TObject* FObject = nullptr;
    int FDigitizerType = 0;
    std::string FDescription;
    std::string FDigitalResult;
    std::string FQty;
};

class TCaPartsTreeView : public TBaseDataView {
    KVLD_CLASS(TCaPartsTreeView, TBaseDataView)

public:
    TCaPartsTreeView();
    ~TCaPartsTreeView() override;

    // Definitions are listed only when the text occurs in their discipline,
    // category or sub-class, or (both upper-cased) in their name.
    const std::string& GetFilterText() const { return FFilterText; }
    void SetFilterText(std::string_view Value) { FFilterText = Value; }
    TCaPartsBaseViewItem& GetRoot() const { return *FRoot; }

    // 0 in every case; no rows unless the owner object is a TCaComponentStore.
    // OnFilterRow is asked with its flag preset false, and a true flag hides the
    // row (its descendants are still looked at).
    int DataBind() override;

private:
    void BuildCatalogue(TCaSimpleCompBusiType* Kinds);
    void AddDefinition(const TCaSimpleCompBusiType* Kinds, TCaSysComponentSet& Definition);
    void AddRows(const TCaPartsBaseViewItem& Item);

    std::unique_ptr<TCaPartsBaseViewItem> FRoot;
    std::string FFilterText;
};
