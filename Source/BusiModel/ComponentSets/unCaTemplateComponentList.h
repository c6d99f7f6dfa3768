#pragma once
// The template components of one component definition, owned, written inside
// the definition's element as "TempCompList" with a calculated flag for the
// whole list; change messages pass through it between definition and templates.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"

class TCaTemplateComponent;

class TCaTemplateComponentList : public TCaBaseItemList, public ICaCalculate {
    KVLD_CLASS(TCaTemplateComponentList, TCaBaseItemList)

public:
    TCaTemplateComponentList() = default;

    // Only templates (-1 otherwise): BeforeInsert, append, AfterInsert.
    int Add(TObject* Item) override;
    // Only templates; an index outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // Delete, Remove and Extract raise "TCaTemplateComponentList的子项必须是
    // TCaTemplateComponent或其派生类!" for an entry that is no template (Delete
    // also out of range); BeforeRemove runs first.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    // Last first, each told before it goes; the project is not marked modified.
    void Clear() override;
    TCaTemplateComponent* GetTemplate(int Index) const;

    // Every template re-registers its ID path under the new owner.
    void SetOwner(TObject* Owner) override;
    // The owner's answer, nil when it has none.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    // Every template in order when neither calculated nor calculating; the
    // list is calculated afterwards, also when a template raised: 0.
    int Calculate() override;

    // <TempCompList ID CA> every template as "Comp" </TempCompList>
    std::string GetElementName() override { return "TempCompList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ID required, CA true when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // "Comp" appends a new template that reads the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    bool DispatchMessage(TMessage& Message) override;

private:
    bool FCalculated = false;
    bool FCalculating = false;
};
