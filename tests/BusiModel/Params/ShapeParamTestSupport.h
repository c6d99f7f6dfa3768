/*
 * Gives tests two owners whose answers come from plain public fields, so a test sets a field and
 * the code under test sees it at its next call. The shape makes itself the owner of both its lists
 * when it is built, serves variables from a map and counts or stores the calls made to it. A
 * component parameter's change is passed on by name to the input list first and to the result list
 * after it.
 */
#pragma once
// Owners for shape-parameter and digitizer-row tests: a drawn component that
// reports its category, floor, section shapes and shape, and a parameterized
// shape with its input and result lists that answers the category question,
// resolves the scope "pm" and records what it is asked to do.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "support/BluePrintComponentStub.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Components/unCaSectionShapeListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

class TDrawnComponent : public TCaComponent,
                        public TBluePrintComponentStub,
                        public ICaComponentParameterizeShape {
    KVLD_CLASS(TDrawnComponent, TCaComponent)

public:
    std::string Category;
    std::string SubClass;
    // Kept as a plain number and cast only in GetDigitizerType, so a test can loop over numbers
    // without naming enumerators.
    std::int32_t DigitizerType = 0;
    // Shapes, like Shape below, is borrowed: the component never frees it, and the test has to
    // keep the target alive while it may be asked for. Both are null until a test sets them.
    ICaSectionShapeList* Shapes = nullptr;
    // Held by value, so GetComponentFloor never answers null and gives the same address for the
    // component's whole life.
    TCaBaseFloor Floor;
    ICaComponentParameterizeShape* Shape = nullptr;

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    ICaComponentParameterizeShape* GetParameterizeShapeIntf() override { return Shape; }

    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    // The same answers where one look-up of the sheet component serves both.
    ICaComponentParameterizeShape* ParameterizeShapeIntfOf(TObject*) override { return Shape; }
    // The object passed in is ignored here and in the two functions beside it: whichever component
    // is asked about, the answer comes from this one's fields.
    std::string CompCategoryOf(TObject*) const override { return Category; }
    std::string CompSubClassOf(TObject*) override { return SubClass; }

    ICaSectionShapeList* GetSectionShapeListIntf() override { return Shapes; }
    TDigitizerType GetDigitizerType() override { return static_cast<TDigitizerType>(DigitizerType); }
    TObject* GetComponentFloor() override { return &Floor; }

    double GetSectionHeight() override { return 0; }
};

class TTestShape : public TCaBaseItemNotify,
                   public ICaShapeCategory,
                   public ICaParameterizeShape,
                   public ICaScript,
                   public ICaComponentParameterizeShape {
    KVLD_CLASS(TTestShape, TCaBaseItemNotify)

public:
    std::string Category;
    std::string SubClass;
    // One entry for each BuildStepOutline call, in call order: calls with 3 and then 5 leave {3,
    // 5}, so a test can check both how often it was called and with what.
    std::vector<int> StepOutlines;
    int ChangesHeard = 0;
    // The map itself tells capitals from small letters, while GetVarValue does not. With both "a"
    // and "A" stored, the first in map order, "A", answers for either spelling.
    std::map<std::string, double> Vars;
    std::unique_ptr<TCaParameterizeShapeParamList> Params = MakeUnrecorded<TCaParameterizeShapeParamList>();
    std::unique_ptr<TCaParameterizeShapeParamList> Results = MakeUnrecorded<TCaParameterizeShapeParamList>();

    TTestShape()
    {
        Params->SetOwner(this);
        Params->SetName("ShapeParamList");
        Results->SetOwner(this);
        Results->SetName("FShapeResultList");
    }

    TObject* GetSelfObject() override { return this; }
    // Both texts must be equal to the letter. An empty SubClass matches only an empty argument; it
    // does not stand for every subclass.
    bool MatchesCategory(std::string_view C, std::string_view S) override { return C == Category && S == SubClass; }
    TCaParameterizeShapeParamList* GetShapeResultList() override { return Results.get(); }
    void BuildStepOutline(int StepCount) override { StepOutlines.push_back(StepCount); }
    void OnSteelParamChanged(TMessage&) override { ++ChangesHeard; }

    // Walks the whole map, because a find by key would miss a name in another case. On a miss
    // Value keeps what the caller had in it, and the unit text is not written in either case.
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        for (const auto& [name, value] : Vars)
            if (SameText(name, Name)) {
                Value = value;
                return true;
            }
        return false;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // Only the input list can be reached by a scope name, in any case of its letters. The result
    // list has no scope here, and every other name gives null.
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        return SameText(Name, "pm") ? Params.get() : nullptr;
    }

    double GetSectionHeight() override { return 0; }
    // What a parameterized shape does when a component parameter changed.
    void CompParamChanged(std::string_view Name) override
    {
        // The inputs go first, so they have already been dealt with when the results, whose
        // formulas may read them through "pm", are visited.
        Params->RecalcIfReferences(Name);
        Results->RecalcIfReferences(Name);
    }

    // Passes Code for both of the first two arguments, then turns the index that AddParam returns
    // into the list's own entry. The pointer therefore belongs to Params, not to the caller.
    TCaParameterizeShapeParam* Add(std::string_view Code, std::string_view Expr, TCaParamType Type = ptNumber)
    {
        return Params->Items(Params->AddParam(Code, Code, Expr, "", Type, etCanEditItem, "mm"));
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TDrawnComponent, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TTestShape, TCaBaseItemNotify, nullptr, {})
