#pragma once
// The quantity indicators of a project (or the program's defaults) with the
// building area they are shown beside. Calculating them orders them so that an
// indicator is calculated after those its formula names. Stored as
// "INDICATORLIST".
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"

#include <string_view>

class TCaIndicatorItem;

class TCaIndicatorList : public TCaDefaultBaseItemList, public ICaScript {
    KVLD_CLASS(TCaIndicatorList, TCaDefaultBaseItemList)

public:
    TCaIndicatorList() = default;

    TObject* GetSelfObject() override { return this; }

    // nullptr out of range or for an entry of another class.
    TCaIndicatorItem* GetIndicator(int Index) const;
    // The first indicator whose code equals Code in any ASCII case.
    TCaIndicatorItem* FindByCode(std::string_view Code) const;
    // Its index; -1 when none.
    int IndexOfCode(std::string_view Code) const;

    double GetBuildingArea() const { return FBuildingArea; }
    void SetBuildingArea(double Value) { FBuildingArea = Value; }

    // Every indicator after the indicators its formula names; a formula that
    // reaches itself raises "表达式递归引用错误：" and the formula met again,
    // before anything is calculated. A failing indicator does not stop the
    // others. Answers the last non-zero code, else 0.
    int CalculateAll();

    // ---- ICaScript ----
    // The value of the indicator of that code.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // That indicator's result text.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // Asked of the owner when it is a resolver; when it answers none, of the
    // program's indicator parameters (the scope "项目指标").
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // The building area and copies of the other's indicators.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "INDICATORLIST"; }
    // <INDICATORLIST BUA> one II per indicator </INDICATORLIST>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    double FBuildingArea = 100;
};
