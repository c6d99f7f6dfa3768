/*
 * Turns steel notation into bars for a pillar and lets a test read the result. SetUp opens a
 * document, fills its weight table, points two shared settings pointers at the scene's fakes,
 * registers the notation classes and then makes the pillar and the bar list. Build sends text
 * through the analysers into that list, which Bar, Count and Codes read. A derived scene that
 * overrides SetUp must run this one before it touches the pillar or the project.
 */
#pragma once
// A rectangular pillar in an open project whose unit-weight table knows the
// usual diameters, with lap-tied joints and calculation settings of the
// test's own, the pillar notation classes registered, and a bar list of its
// own into which the analysers build.
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalc/GirderNotationScene.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// Steel calculation settings by code, as the test sets them.
class TFakeCalcSettings final : public ICaSteelCalcSettingQuery {
public:
    // The calculation type is ignored, so a value set for a code answers for every type.
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view) const override
    {
        return GetValueByCode(Code);
    }
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
    std::string GetValueByCode(std::string_view Code) const override
    {
        // The map is keyed by std::string and has no lookup by string_view, hence the copy. A code
        // the test has not set gives an empty text.
        const auto found = FValues.find(std::string(Code));
        return found == FValues.end() ? std::string() : found->second;
    }

    std::map<std::string, std::string> FValues;
};

// Every bar joined by the joint kind the test sets.
class TFakePillarRules : public TFakeConnectSettings {
public:
    std::string GetConnectSetting(std::string_view, std::string_view, std::string_view) const override
    {
        // Read at each query, so a test can change FJoint after SetUp and the next query sees it.
        return FJoint;
    }

    std::string FJoint = "绑扎";
};

class PillarNotationScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The context and document must exist first, because the weight table belongs to the
        // project.
        TCaSteelProportionList* weights =
            FContext.emplace().NewDocument().GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList();
        for (const char* diameter : {"6", "8", "10", "12", "14", "16", "20", "22", "25", "28"})
            weights->AddProportion(diameter, "1", "1", "普通钢筋");
        // The previous pointers are kept for TearDown. The fakes are members of this fixture, so
        // the shared state must not point at them once the test object is gone.
        FOldRules = std::exchange(SteelRulesState().FSettings, &FConnect);
        FOldSettings = std::exchange(SteelState().FCalcSettings, &FSettings);
        RegisterPillarNotationClasses();
        FPillar = NewPillar("KZ1", "砼柱");
        FList = MakeObject<TCaCompSingleSteelList>();
    }
    void TearDown() override
    {
        // The bars and the pillar go first, while their classes are still registered and the
        // document is still open.
        FList.reset();
        FPillar.reset();
        UnregisterPillarNotationClasses();
        SteelState().FCalcSettings = FOldSettings;
        SteelRulesState().FSettings = FOldRules;
        if (FContext)
            FContext->CloseDocument();
        FContext.reset();
    }

    // A pillar of the sub-class with a 600 by 400 rectangle section.
    static std::unique_ptr<TCaComponent> NewPillar(std::string_view Name, std::string_view SubClass,
                                                   double B = 600, double H = 400)
    {
        auto pillar = NewComponent(Name);
        // Every sub-class but the two named ones falls under "墙". A pile cap made with "桩承台"
        // therefore starts there, and its scene sets the category again afterwards.
        pillar->SetCompCategory(SubClass == "砼柱" || SubClass == "构造柱" ? "柱" : "墙");
        pillar->SetCompSubClass(SubClass);
        pillar->SetParameterizeShape(Rectangle(B, H));
        return pillar;
    }
    static std::unique_ptr<TCaListParameterizeShape> Rectangle(double B, double H)
    {
        auto made = GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
        // A unique_ptr cannot be cast down directly, so ownership is released from the base
        // pointer and taken up again as the list shape.
        std::unique_ptr<TCaListParameterizeShape> shape(dynamic_cast<TCaListParameterizeShape*>(made.release()));
        shape->InitNewShape();
        shape->SetA(B);
        shape->SetB(H);
        return shape;
    }
    // The pillar the test works on: a drawn one when set, else the scene's own.
    TCaComponent* Pillar() const { return FDrawn ? FDrawn : FPillar.get(); }
    // Writes to the pillar that is current at the time of the call. Set FDrawn first, or the value
    // lands on the scene's own pillar.
    void SetParam(std::string_view Code, std::string_view Expr)
    {
        PillarSteelParams(Pillar())->SetParamExprByCode(Code, Expr);
    }

    // The bars the analysers of the pillar's kind make of the notation.
    bool Build(std::string_view Kind, const kvld::TClassInfo& BarClass, std::string_view Text)
    {
        // Category and sub-class come from the current pillar, so drawing another kind also
        // changes which analysers are asked. Nothing here empties FList between calls.
        return CreateCompSteelsFromNotation(SteelAnalysisList(), Pillar(), Pillar()->GetCompCategory(), BarClass,
                                            FList.get(), Text, Kind, Pillar()->GetCompSubClass());
    }
    bool Check(std::string_view Kind, std::string Text, std::string& Message)
    {
        // Unlike Build, this uses a fixed category and sub-class whatever the current pillar is.
        // Text is a copy, so a change made to it during the check does not reach the caller.
        return CheckSteelNotation(SteelAnalysisList(), "柱", "砼柱", Message, Text, Kind);
    }
    int Count() const { return FList->GetCount(); }
    template <class T = TCaPillarCompLongSteel> T& Bar(int Index) { return dynamic_cast<T&>(*FList->Items(Index)); }
    // "code index" of every bar, in list order.
    std::vector<std::string> Codes() const { return Codes(*FList); }
    // Takes the list as an argument so that bars held outside FList can be compared in the same
    // form. Code "X" with index 2 gives "X 2".
    static std::vector<std::string> Codes(const TCaCompSingleSteelList& List)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List.GetCount(); ++i)
            texts.push_back(List.Items(i)->GetCode() + " " + std::to_string(List.Items(i)->GetSteelIndex()));
        return texts;
    }

    // Declared before the pillar and the list, so it is destroyed after them even if TearDown did
    // not reset them.
    std::optional<TFreshAppContext> FContext;
    TFakePillarRules FConnect;
    TFakeCalcSettings FSettings;
    const ICaSteelRuleSettings* FOldRules = nullptr;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
    std::unique_ptr<TCaComponent> FPillar;
    // Not owned here. While it is null, Pillar() falls back to FPillar.
    TCaComponent* FDrawn = nullptr;
    std::unique_ptr<TCaCompSingleSteelList> FList;
};

} // namespace kvld::test
