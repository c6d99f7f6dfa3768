#pragma once
// The link of a project component to one drawn plan shape. Here at its least:
// it owns its parameter list with the default rows, reads its factors and lay
// type from it, answers the quantities of its drawn shape (none can be linked
// yet, so they are 0) and passes scope requests to its owner.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <memory>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaSectionShapeParamList;

class TCaSectionShape : public TCaBaseItemNotify, public ICaScript, public ICaCalculate {
    KVLD_CLASS(TCaSectionShape, TCaBaseItemNotify)

public:
    // Creates the parameter list with its default rows.
    TCaSectionShape();
    ~TCaSectionShape() override;

    TObject* GetSelfObject() override { return this; }
    std::string GetElementName() override { return "SShape"; }

    TCaSectionShapeParamList* GetParamList() const { return FParamList.get(); }
    // The drawn shape; none yet.
    virtual TObject* GetDigitizerShape() const { return nullptr; }
    // The first component up the owner chain; nullptr when none.
    TCaBaseComponent* GetOwnerPrjComp() const;

    // Published quantities of the drawn shape; 0 without one.
    virtual double GetArea() { return 0; }
    virtual double GetLinearTotal() { return 0; }
    virtual int GetPointCount() { return 0; }
    virtual int GetSegmentCount() { return 0; }
    // The adjustments, each non-zero only for its drawn kind: areas for area
    // shapes, lengths for line and segment shapes, points for point shapes.
    virtual double GetAreaAdjust() { return 0; }
    virtual double GetLineAdjust() { return 0; }
    virtual double GetPointAdjust() { return 0; }
    // Its drawn shape carries parasitic points.
    virtual bool GetIsHost() { return false; }
    // Per-floor quantities by floor number text; 0 without a drawn shape.
    virtual double GetFloorArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetFloorLength(std::string_view /*Floor*/) { return 0; }
    virtual double GetDigTopArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetDigMiddleArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetDigBottomArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetCushionPerimeter() { return 0; }

    // "面积系数", "长度系数", "点系数": the result text as a number, 1 when it is none.
    double GetAreaFactor() const;
    double GetLengthFactor() const;
    double GetPointFactor() const;
    // "敷设方式".
    std::string GetLayType() const;
    void SetLayType(std::string_view Value);

    // ICaScript: no variables of its own; scopes are the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ICaCalculate: calculates the parameter list.
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override;

protected:
    // A change makes the shape stale.
    bool DispatchMessage(TMessage& Message) override;

private:
    double Factor(std::string_view Code) const;

    bool FCalculated = false;
    std::unique_ptr<TCaSectionShapeParamList> FParamList;
};
