#include "BusiModel/Project/kvldSetParamSync.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using TParams = std::initializer_list<std::pair<const char*, const char*>>;

void AddParams(TCaCompParamList& List, TParams Params)
{
    for (const auto& [code, expr] : Params)
        List.AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr);
}

// "code=expression" of every parameter, in list order.
std::vector<std::string> Listed(TCaCompParamList& List)
{
    std::vector<std::string> texts;
    for (int i = 0; i < List.GetCount(); ++i)
        texts.push_back(List.Items(i)->GetCode() + "=" + List.Items(i)->GetParamExpr());
    return texts;
}

using Texts = std::vector<std::string>;

struct SetParamSync : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    std::unique_ptr<TCaComponentStore> Store = kvld::MakeObject<TCaComponentStore>();

    // A library set of that sub-class whose first component has the parameters.
    void LibrarySet(const char* SubClass, TParams Params)
    {
        auto* set = kvld::NewObject<TCaSysComponentSet>();
        set->SetCompSubClass(SubClass);
        set->SetName(std::string(SubClass) + "库");
        auto* component = kvld::NewObject<TCaSysComponent>();
        component->ChangeName(SubClass);
        AddParams(*component->GetParamList(), Params);
        set->Add(component);
        set->SetOwner(Store.get());
        Store->Add(set);
    }

    TCaComponentSet& Set(const char* SubClass, TParams Params)
    {
        TCaComponentSetList& list = *Project->GetComponentSetList();
        auto* set = kvld::NewObject<TCaComponentSet>();
        set->SetOwner(&list);
        list.Add(set);
        set->SetCompSubClass(SubClass);
        set->SetName(std::string(SubClass) + std::to_string(list.GetCount()));
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        set->AddTemplate(made);
        set->SetTemplateIndex(0);
        AddParams(*made->GetParamList(), Params);
        return *set;
    }
};

} // namespace

// Missing codes are added with the source's values, surplus codes go, the
// parameters both have keep the target's values.
TEST_F(SetParamSync, AListTakesTheCodesOfItsSource)
{
    struct Case {
        TParams Target, Source;
        Texts Expected;
    };
    const Case cases[] = {
        {{{"H", "1"}, {"OLD", "2"}}, {{"H", "9"}, {"NEW", "3"}}, {"H=1", "NEW=3"}},
        {{}, {{"A", "1"}, {"B", "2"}}, {"A=1", "B=2"}},
        {{{"A", "1"}, {"B", "2"}}, {}, {}},
        {{{"A", "5"}}, {{"A", "1"}}, {"A=5"}},
    };
    for (const Case& c : cases) {
        auto target = kvld::MakeObject<TCaCompParamList>();
        auto source = kvld::MakeObject<TCaCompParamList>();
        AddParams(*target, c.Target);
        AddParams(*source, c.Source);
        kvld::SyncParamList(*target, *source);
        EXPECT_EQ(Listed(*target), c.Expected);
    }
}

// The lintels of a project up to "1.00.0013" take the library's parameters in
// their templates and their placed components; other sub-classes and newer
// projects stay as they are.
TEST_F(SetParamSync, OldVersionsSyncTheirLintels)
{
    LibrarySet("过梁", {{"H", "240"}, {"L", "500"}});
    LibrarySet("砖墙", {{"T", "240"}});
    for (const char* version : {"1.00.0013", "1.00.0014"}) {
        TCaComponentSet& lintel = Set("过梁", {{"H", "180"}, {"X", "1"}});
        TCaComponentSet& wall = Set("砖墙", {{"Q", "1"}});
        TCaBluePrintComponent* placed = lintel.AddNewInstance();
        ASSERT_NE(placed, nullptr);
        auto* floorComponent = kvld::NewObject<TCaComponent>();
        floorComponent->SetOwner(Project->GetComponentList());
        Project->GetComponentList()->Add(floorComponent);
        placed->AddFloorComponent(floorComponent);
        ASSERT_EQ(placed->GetFloorComponentCount(), 1);
        TCaCompParamList& placedParams = *placed->GetFloorComponent(0)->GetParamList();
        placedParams.Clear();
        AddParams(placedParams, {{"X", "7"}, {"H", "100"}});

        kvld::SyncOldVersionParams(*Project, version, *Store);
        const bool synced = std::string(version) == "1.00.0013";
        const Texts templ = synced ? Texts{"H=180", "L=500"} : Texts{"H=180", "X=1"};
        const Texts placedTexts = synced ? Texts{"H=100", "L=500"} : Texts{"X=7", "H=100"};
        EXPECT_EQ(Listed(*lintel.GetCurrentTemplate()->GetParamList()), templ) << version;
        EXPECT_EQ(Listed(placedParams), placedTexts) << version;
        EXPECT_EQ(Listed(*wall.GetCurrentTemplate()->GetParamList()), Texts{"Q=1"}) << version;
    }
}

// Below "1.00.0012" the brick walls are brought in line as well.
TEST_F(SetParamSync, OlderVersionsSyncTheirBrickWalls)
{
    LibrarySet("砖墙", {{"T", "240"}});
    TCaComponentSet& wall = Set("砖墙", {{"Q", "1"}});
    kvld::SyncOldVersionParams(*Project, "1.00.0011", *Store);
    EXPECT_EQ(Listed(*wall.GetCurrentTemplate()->GetParamList()), Texts{"T=240"});
}
