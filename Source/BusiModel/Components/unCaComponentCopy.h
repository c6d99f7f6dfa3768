#pragma once
// The editing copy of a project component that the component property
// dialogs work on: it takes its kind, host, precision rules and the answers
// it cannot give itself from the component it was made from (its source), and
// writes the edits back to the source's blueprint component and its per-floor
// components, on one floor or on all of them. It is never put in a component
// list; the source must outlive it.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaComponentCopy : public TCaComponent, public ICaPrecisionCtrl {
    KVLD_CLASS(TCaComponentCopy, TCaComponent)

public:
    TCaComponentCopy() = default;
    ~TCaComponentCopy() override;

    TCaComponent* GetSource() const { return FSource; }
    std::int32_t GetCopyColor() const { return FCopyColor; }

    // Without a source the first project component becomes it; with one, only
    // nil or a component equal to the copy refreshes it from the source: all
    // of the source's data, its rule lists, and a copy of each sub-component.
    void Assign(TObject* Other) override;
    // Writes the copy's shape values to the blueprint component and its
    // parameters, rule lists and sub-components' edits to the per-floor
    // components (AllFloors) or to the one on the source's floor.
    void ApplyToSource(bool AllFloors);

    // Its own name field; the sub-components take a new name too, and a brick
    // wall shows its brick-foundation parameters only while it is extended to
    // its foot.
    std::string GetName() const override { return TCaBaseItem::GetName(); }
    void SetName(std::string_view Value) override;

    // The source's, where the copy cannot answer itself.
    TObject* GetRoot() override;
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableText(std::string_view Name, std::string& Text) override;
    ICaScript* ResolveObjectPath(std::string_view Path) override;
    bool IsTopComponent() const override;
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Default) override;
    std::string GetCompSpec() const override;
    std::string GetCompCategory() const override;
    std::string GetCompSubClass() override;
    TObject* GetComponentSetObj() override { return nullptr; }
    std::int32_t GetDigitizerColor() override { return FCopyColor; }
    void SetDigitizerColor(std::int32_t Value) override { FCopyColor = Value; }
    TCaBaseComponent* GetHostComponent() override;
    // The copy edits the shape it holds, never the drawing's.
    TCaBaseParameterizeShape* GetParameterizeShape() const override { return GetOwnParameterizeShape(); }
    // Its source's kind and its own shape, whatever sheet component is named.
    std::string CompCategoryOf(TObject*) const override { return GetCompCategory(); }
    std::string CompSubClassOf(TObject*) override { return GetCompSubClass(); }
    TCaBaseParameterizeShape* ParameterizeShapeOf(TObject*) const override { return GetOwnParameterizeShape(); }
    std::string CalcLocationText() override;

    // ICaPrecisionCtrl: the rules of the source's project; -2 without them.
    int GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName) override;
    using TCaComponent::GetPrecision;

private:
    // Not owned.
    TCaComponent* FSource = nullptr;
    std::int32_t FCopyColor = 0;
};
