#pragma once
// The drawn section shapes of one calculated bar. The bar owns the list and
// stores it as its child SSLIST; the list builds the shapes on demand and takes
// them along when the bar is removed from its owner.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelSectionShape;

class TCaCompSteelSectionShapeList : public TCaBaseItemNotify, public IList, public ICaScript {
    KVLD_CLASS(TCaCompSteelSectionShapeList, TCaBaseItemNotify)

public:
    // ID 0 and collapsed until the list is read or assigned.
    TCaCompSteelSectionShapeList();
    ~TCaCompSteelSectionShapeList() override;

    TObject* GetSelfObject() override { return this; }

    // Only drawn shapes are taken (anything else answers -1); the shape's owner
    // must already be the list. The insert hooks surround the append.
    int Add(TObject* Item) override;
    // As Add; an index outside 0..Count appends. Other objects are ignored.
    void Insert(int Index, TObject* Item) override;
    // The removal hook, then the shape is freed; an index outside 0..Count-1
    // does nothing.
    void Delete(int Index) override;
    // Model items only; the removal hook, then the shape is freed. Answers its
    // former index, -1 when it was not held.
    int Remove(TObject* Item) override;
    // Model items only; the removal hook, then the shape leaves the list
    // without being freed. nullptr when it was not held.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Last shape first: its removal hook, then it is freed.
    void Clear() override;
    int GetCount() const override { return FShapes.Count(); }
    int IndexOf(TObject* Item) const override { return FShapes.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FShapes.GetItem(Index); }
    TCaCompSteelSectionShape* GetShape(int Index) const;
    // The shapes keep the order the bar gave them.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // Calculates, in order, every shape that is not calculated yet. Answers 0.
    int BuildShapes();

    // The removal hook of the list, then that of every shape, last first.
    void BeforeRemove(TObject* Sender) override;
    // Code, name and selection, then a copy of every shape of the other list,
    // appended without the insert hooks. Only from another such list.
    void Assign(TObject* Source) override;
    // Equal as base items, with equal shapes at the same positions.
    bool Equals(TObject* Other) override;

    // ICaScript: no variables of its own; scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // "<SSLIST ID=..>" with every shape under its own element, "</SSLIST>".
    std::string GetElementName() override { return "SSLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ID (required) becomes the list's ID and its path is registered.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Each "SShape" becomes a new shape of the list, which reads its element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Change message 2026: upward to an owner that takes notifications, the same
    // message; downward to every shape.
    bool DispatchMessage(TMessage& Message) override;

private:
    // Only drawn shapes whose owner is the list.
    TCaCompSteelSectionShape* Accepted(TObject* Item) const;
    TCaBaseItem* Removable(TObject* Item) const;

    TObjectList FShapes;
};
