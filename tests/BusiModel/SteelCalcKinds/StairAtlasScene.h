/*
 * Prepares a stair atlas together with the project, weights and joint rules that its bars read.
 * SetUp makes the project, runs the base scene on it, and only then installs the stair rules and
 * registers the stair classes. A test next fills an atlas, adds steel rows and, if needed, a stair
 * in the project. The helpers hand each new object to its list and return a reference to it.
 */
#pragma once
// A stair atlas ("AT型楼梯") in the open project: its parameters, its input
// steel rows and the connection settings and unit weights its bars read.
#include "SteelCalcScene.h"

#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/SteelCalcKinds/kvldStairSteelClasses.h"
#include "support/SuiteContext.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kvld::test {

// Joint kinds (column "其它") by grade, the stock length for every other column.
class TStairRuleSettings : public TFakeRuleSettings {
public:
    std::string GetConnectSetting(std::string_view Grade, std::string_view, std::string_view Column) const override
    {
        if (Column != "其它")
            return FStockLength;
        // With the initial map, grade "C" gives "绑扎", while "A" has no entry and gives "直螺纹连接". A
        // test changes a joint by editing FJoinTypes.
        const auto found = FJoinTypes.find(std::string(Grade));
        return found == FJoinTypes.end() ? "直螺纹连接" : found->second;
    }
    std::map<std::string, std::string> FJoinTypes{{"C", "绑扎"}};
};

class TStairAtlasScene : public TSteelCalcScene {
protected:
    void SetUp() override
    {
        // The scene's settings go into the test's own context.
        FProject = FContext.emplace().NewDocument().GetProject();
        TSteelCalcScene::SetUp();
        for (const char* diameter : {"8", "10", "12", "14"}) {
            // The same diameters go into two tables with different figures, 1 in the project's and
            // 0.5 in the scene's, so a result shows which table it was read from.
            FProject->GetProjectSettingsMngrs()->GetSteelProportionList()->AddProportion(diameter, "1", "1",
                                                                                        "普通钢筋");
            FWeights->AddProportion(diameter, "0.5", "0.5", "普通钢筋");
        }
        // The rules only borrow the table, which the base scene keeps owning.
        FStairRules.FWeights = FWeights.get();
        // Done after the base SetUp, so the saved pointer is whatever that left in place.
        FOldRules = std::exchange(kvld::SteelRulesState().FSettings, &FStairRules);
        RegisterStairSteelClasses();
    }
    void TearDown() override
    {
        // Put back before the base TearDown, which then finds the pointer as its own SetUp left
        // it.
        kvld::SteelRulesState().FSettings = FOldRules;
        TSteelCalcScene::TearDown();
        if (FContext)
            FContext->CloseDocument();
        FContext.reset();
    }

    static TCaAtlasParam& AddAtlasParam(TCaBaseAtlas& Atlas, std::string_view Name, std::string_view Code,
                                        std::string_view Value)
    {
        auto param = kvld::MakeObject<TCaAtlasParam>();
        param->SetOwner(&Atlas.GetAtlasParamList());
        param->SetName(Name);
        param->SetCode(Code);
        param->SetValueText(Value);
        // The local pointer gives up the parameter only after Add, so an exception before that
        // point still frees it. From then on it lives with the atlas's list.
        Atlas.GetAtlasParamList().Add(param.get());
        return *param.release();
    }
    // Length and count are formula texts, not numbers. A row given only a code and a notation gets
    // a length of 1000 and a count of 1.
    static TCaInputCompSteelInfo& AddRow(TCaBaseAtlas& Atlas, std::string_view Code, std::string_view Notation,
                                         std::string_view Length = "1000", std::string_view Count = "1")
    {
        auto row = kvld::MakeObject<TCaInputCompSteelInfo>();
        row->SetSteelCode(Code);
        row->SetSteelInfo(Notation);
        row->SetLengthFormula(Length);
        row->SetCountFormula(Count);
        row->SetOwner(&Atlas.GetSteelInfoList());
        Atlas.GetSteelInfoList().Add(row.get());
        return *row.release();
    }
    // The atlas's parameters: slab 120, cover 15, anchorage factors 30 (A)
    // and 35 (others), 10 treads of 260 rising 1500, slope "xc" and "k".
    static void FillStairAtlas(TCaBaseAtlas& Atlas)
    {
        Atlas.SetName("AT型楼梯");
        Atlas.SetCG("楼梯");
        Atlas.SetAC("TCaStairBaseSteelAnalysis");
        // "xc" and "k" get empty values. Nothing here works them out from the tread width, tread
        // count and rise.
        const struct {
            const char *FName, *FCode, *FValue;
        } params[] = {{"梯板厚度", "h", "120"}, {"保护层", "c", "15"},  {"一级钢锚固", "la1", "30"},
                      {"三级钢锚固", "la3", "35"}, {"踏步宽", "b", "260"}, {"踏步数", "n", "10"},
                      {"踏步总高", "H", "1500"}, {"斜长", "xc", ""},   {"斜度系数", "k", ""}};
        for (const auto& param : params)
            AddAtlasParam(Atlas, param.FName, param.FCode, param.FValue);
    }
    // A stair of the project's hand-entered components.
    TCaManualInputComp& AddStair(std::string_view Name)
    {
        // The list belongs to the project, so this needs SetUp to have run, and the returned
        // reference must not be used once TearDown closes the document.
        TCaManualInputCompList& list = *FProject->GetManualInputCompList();
        auto stair = kvld::MakeObject<TCaManualInputComp>();
        stair->SetName(Name);
        stair->SetCompCategory("楼梯");
        stair->SetCompSubClass("直形楼梯");
        stair->SetOwner(&list);
        list.Add(stair.get());
        return *stair.release();
    }

    std::optional<TFreshAppContext> FContext;
    // Borrowed from the open document, so it is usable only between SetUp and TearDown.
    TCaProject* FProject = nullptr;
    TStairRuleSettings FStairRules;

private:
    const ICaSteelRuleSettings* FOldRules = nullptr;
};

} // namespace kvld::test
