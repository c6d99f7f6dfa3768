#pragma once
// The record that ties one calculated bar to the shape drawn for it in its
// component's section: an entry of the bar's section shape list keeping the ID
// path of the drawn shape and a flag. It computes nothing itself; its built
// state is cleared by every change that reaches it.
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaBasePrjComp;

class TCaCompSteelSectionShape : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(TCaCompSteelSectionShape, TCaBaseItemNotify)

public:
    TCaCompSteelSectionShape() = default;

    // The ID path of the drawn shape.
    std::string GetDrawShapeIdPath() const { return FDrawShapeIdPath.str(); }
    void SetDrawShapeIdPath(std::string_view Value) { FDrawShapeIdPath = Value; }
    // The record's own selection flag (ISD), apart from the item's.
    bool GetIsSelected() const { return FIsSelected; }
    void SetIsSelected(bool Value) { FIsSelected = Value; }
    // The drawn shape its path names in the record's project; nullptr without
    // a path, outside a project or when the path names no drawn shape.
    TObject* GetDigitizerShape() const;
    // The component of the section: the owner of the owning list when that is
    // a project component; nullptr otherwise.
    TCaBasePrjComp* GetOwnerComponent() const;

    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    // Sets the calculated flag. Answers 0.
    int Calculate() override;
    // ICaCalculate
    bool GetIsCalculated() override { return GetCalculated(); }
    void SetIsCalculated(bool Value) override { SetCalculated(Value); }

    // Itself when its ID is the text; it has no children.
    TObject* FindByID(std::string_view ID) override;
    // The base item's fields, the path and the flag; only from another record.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    // The copy made for the target before, else a new record the owning list
    // places for the target, made a copy of this one; nullptr when the list
    // offers no copy-and-paste or refuses it.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    // "<SShape ISD=.. ID=.. DSIDP=..></SShape>".
    std::string GetElementName() override { return "SShape"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ISD (false when missing or bad), ID (a bad one fails the read, a missing
    // one keeps the ID the owner gave), DSIDP (empty when missing).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // Change message 2026: the record is no longer calculated; upward the
    // message goes on to the owner.
    bool DispatchMessage(TMessage& Message) override;

private:
    kvld::PageString FDrawShapeIdPath;
    bool FIsSelected = false;
    // Not stored: a record read from a file is built again on demand.
    bool FCalculated = false;
};
