/*
 * Exercises the steel container of a component, which owns a data object that in turn owns the
 * list of bars. The container's category and subclass select the class of the data and the
 * operation that calculates it, both through factories where the tests register kinds of their
 * own. Change notices and ID paths run along the ownership chain, and so does a bar's search for
 * its component. A calculated flag on the container keeps it from being calculated again until a
 * change arrives.
 */
#include "BusiModel/Steel/unCaSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace steeltest {

// Counts the calculations of its kind.
class TCountingOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCountingOper, TCaBaseCompSteelOper)

public:
    // Static, because the factory makes the operation and the tests never hold the object itself.
    static inline int Runs = 0;
    void Execute() override { ++Runs; }
};

// Fails while Fails is set.
class TFailingOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TFailingOper, TCaBaseCompSteelOper)

public:
    static inline int Runs = 0;
    static inline bool Fails = true;
    void Execute() override
    {
        // Counted before the throw, so a failed run shows up in the count too.
        ++Runs;
        if (Fails)
            throw std::runtime_error("失败");
    }
};

// Steel data of a kind of its own.
class TKindData : public TCaBaseCompSteelData {
    KVLD_CLASS(TKindData, TCaBaseCompSteelData)
};

} // namespace steeltest

// The tests hand the factories nothing but the class info, so each definition has to name the
// function that makes an object.
KVLD_DEFINE_CLASS_INLINE(steeltest::TCountingOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<steeltest::TCountingOper>, {})
KVLD_DEFINE_CLASS_INLINE(steeltest::TFailingOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<steeltest::TFailingOper>, {})
KVLD_DEFINE_CLASS_INLINE(steeltest::TKindData, TCaBaseCompSteelData, kvld::NewUnrecorded<steeltest::TKindData>, {})

namespace {

using steeltest::TCountingOper;
using steeltest::TFailingOper;
using steeltest::TKindData;

// Adds a bar as the model would hold it, with its owner set before it joins. The list keeps the
// bar, and the returned pointer is only borrowed. The Owner argument tells calculated bars
// (soSystem) from typed ones (soUser), which decides what copying and clearing do with them.
TCaBaseCompSteel* AddBar(TCaBaseCompSteelData& Data, const char* Code, TSteelOwner Owner)
{
    TCaCompSingleSteelList* list = Data.GetCompSteelList();
    auto* bar = kvld::NewObject<TCaBaseCompSteel>();
    bar->SetOwner(list);
    bar->SetCode(Code);
    bar->SetSteelOwner(Owner);
    list->Add(bar);
    return bar;
}

// Sends a bare change notice from Target; only the direction matters to these tests.
void Notify(TObject* Target, std::uint8_t Direction) { ForwardChangeNotify(Target, nullptr, Direction, nullptr, 0); }

} // namespace

TEST(Steel, AContainerWithoutKindReadsPlainData)
{
    auto steel = kvld::MakeObject<TCaSteel>();
    EXPECT_EQ(steel->GetCompSteelList(), nullptr);
    kvld::test::TElementHolder holder(*steel, "Steel");
    // The Steel element has no Category or SubClass here and the SD element no CA. These may be
    // absent and are written out with their defaults, so the text written below is longer than the
    // one read.
    ASSERT_TRUE(holder.Read(R"(<Steel CA="F" ID="3" NM="钢筋" CD="KL1">)"
                            R"(<SD ID="4" NM="" CD="" Category="" SubClass=""><SList ID="5" CA="F"></SList></SD></Steel>)"));
    EXPECT_EQ(steel->GetOrgCode(), "KL1");
    EXPECT_EQ(steel->GetCategory(), "");
    ASSERT_NE(steel->GetCompSteelData(), nullptr);
    EXPECT_EQ(steel->GetCompSteelData()->ClassInfo().FName, std::string("TCaBaseCompSteelData"));
    EXPECT_EQ(steel->GetCompSteelList()->GetID(), "5");
    EXPECT_EQ(kvld::test::Written(*steel),
              R"(<Steel CA="F" ID="3" NM="钢筋" CD="KL1" Category="" SubClass="">)"
              R"(<SD CA="F" ID="4" NM="" CD="" Category="" SubClass=""><SList ID="5" CA="F"></SList></SD></Steel>)");

    EXPECT_FALSE(holder.Read(R"(<Steel CA="F" ID="3" NM=""></Steel>)")) << "CD is required";
    // Category and SubClass may be absent on Steel, as above, but not on its SD element.
    EXPECT_FALSE(holder.Read(R"(<Steel CA="F" ID="3" NM="" CD=""><SD ID="4" NM="" CD=""></SD></Steel>)"))
        << "the data's kind is required";
}

TEST(Steel, DataOfTheRegisteredKindSubClassFirst)
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    factory.RegisterClass(TKindData::StaticClassInfo(), "测试梁");
    auto steel = kvld::MakeObject<TCaSteel>();
    const struct {
        const char* Category;
        const char* SubClass;
        // The kind is found whether its name stands in the category or in the subclass; a pair
        // without a registered name gets data of another class.
        bool Kind;
    } cases[] = {{"测试梁", "", true}, {"", "测试梁", true}, {"柱", "其他", false}};
    for (const auto& c : cases) {
        steel->SetCategory(c.Category);
        steel->SetSubClass(c.SubClass);
        // The class of the data is chosen at this moment, so the category and subclass must be set
        // before.
        steel->RecreateSteelData();
        EXPECT_EQ(steel->GetCompSteelData()->Is<TKindData>(), c.Kind) << c.Category << c.SubClass;
        EXPECT_EQ(steel->GetCompSteelData()->GetOwner(), steel.get());
    }
    // The factory is shared, so a kind left registered would still be there for other tests.
    factory.UnregisterClass("测试梁");
}

TEST(Steel, CalculatesOnceUntilAChange)
{
    GetCompSteelOperFactory().RegisterClass(TCountingOper::StaticClassInfo(), "测试柱");
    auto steel = kvld::MakeObject<TCaSteel>();
    steel->SetCategory("测试柱");
    steel->RecreateSteelData();
    // The counter is static and keeps its value between tests, so it is reset before counting.
    TCountingOper::Runs = 0;
    steel->Calculate();
    steel->Calculate();
    EXPECT_EQ(TCountingOper::Runs, 1);
    // The notice starts at the bar list and passes through the data to the container, where it
    // clears the calculated flag.
    Notify(steel->GetCompSteelList(), cdUpward);
    EXPECT_FALSE(steel->GetIsCalculated()) << "the change travels up from the bar list";
    steel->Calculate();
    EXPECT_EQ(TCountingOper::Runs, 2);
    GetCompSteelOperFactory().UnregisterClass("测试柱");

    // The flag is still set from the run above, so this call does nothing. After the downward
    // notice the next calculation finds no operation for the kind; the count stays at 2 and the
    // flag ends up set.
    steel->Calculate();
    Notify(steel.get(), cdDownward);
    steel->Calculate();
    EXPECT_EQ(TCountingOper::Runs, 2) << "without an operation only the flag is set";
    EXPECT_TRUE(steel->GetIsCalculated());
}

TEST(Steel, AFailedRunLeavesTheContainerUncalculated)
{
    GetCompSteelOperFactory().RegisterClass(TFailingOper::StaticClassInfo(), "测试柱");
    auto steel = kvld::MakeObject<TCaSteel>();
    steel->SetCategory("测试柱");
    steel->RecreateSteelData();
    TFailingOper::Runs = 0;
    TFailingOper::Fails = true;
    // The exception passes through Calculate to the caller. The flag must stay clear, or the next
    // call would take the unfinished result for a finished one and skip the run.
    EXPECT_THROW(steel->Calculate(), std::runtime_error);
    EXPECT_FALSE(steel->GetIsCalculated());
    TFailingOper::Fails = false;
    steel->Calculate();
    EXPECT_EQ(TFailingOper::Runs, 2) << "the next calculation runs again";
    EXPECT_TRUE(steel->GetIsCalculated());
    GetCompSteelOperFactory().UnregisterClass("测试柱");
}

TEST(Steel, PathsResolveThroughDataAndList)
{
    auto steel = kvld::MakeObject<TCaSteel>();
    steel->SetID("10");
    // Makes the data and its list, which need to exist before they can get their IDs.
    steel->RecreateSteelData();
    TCaBaseCompSteelData* data = steel->GetCompSteelData();
    data->SetID("11");
    data->GetCompSteelList()->SetID("12");
    TCaBaseCompSteel* bar = AddBar(*data, "ZJ", soSystem);
    bar->SetID("13");
    // Each part of the path is the ID of one level: container 10, data 11, list 12, bar 13. A
    // shorter path ends at the level it names, and an unknown last ID gives null, not the nearest
    // level found.
    EXPECT_EQ(steel->FindByIDPath("10\\11\\12\\13"), bar);
    EXPECT_EQ(steel->FindByIDPath("10\\11"), data);
    EXPECT_EQ(steel->FindByIDPath("10\\11\\12\\99"), nullptr);
}

TEST(Steel, CopiesBringTheUserBarsOnlyWhenAsked)
{
    auto source = kvld::MakeObject<TCaSteel>();
    source->SetCode("KL1");
    source->SetCategory("梁");
    source->RecreateSteelData();
    AddBar(*source->GetCompSteelData(), "a", soSystem);
    AddBar(*source->GetCompSteelData(), "b", soSystem);
    // The only one of the three bars that survives the copy with user bars and the clearing below.
    AddBar(*source->GetCompSteelData(), "typed", soUser)->SetSteelDiameter("12");

    auto plain = kvld::MakeObject<TCaSteel>();
    // A plain copy takes over the kind but no bars at all, not even the typed one.
    plain->Assign(source.get());
    EXPECT_EQ(plain->GetCategory(), "梁");
    EXPECT_EQ(plain->GetCompSteelList()->GetCount(), 0);

    auto withUser = kvld::MakeObject<TCaSteel>();
    withUser->CopyWithUserBars(*source);
    ASSERT_EQ(withUser->GetCompSteelList()->GetCount(), 1);
    EXPECT_EQ(withUser->GetCompSteelList()->Items(0)->GetCode(), "typed");
    EXPECT_EQ(withUser->GetCompSteelList()->Items(0)->GetSteelDiameter(), "12");

    // Clearing removes the two soSystem bars from the source and leaves the typed one, so 3
    // becomes 1.
    source->GetCompSteelData()->ClearCalculated();
    EXPECT_EQ(source->GetCompSteelList()->GetCount(), 1);
}

TEST(Steel, ScopesAndVariablesOfTheContainer)
{
    auto steel = kvld::MakeObject<TCaSteel>();
    EXPECT_EQ(steel->GetNamespaceObject("本层钢筋"), steel.get());
    // This steel has no component as owner, so the scope of the component is empty.
    EXPECT_EQ(steel->GetNamespaceObject("本层构件"), nullptr);
    EXPECT_EQ(steel->GetVariableText("角筋直径", 3), "角筋直径") << "no data";
    steel->RecreateSteelData();
    // With data present, a variable it knows gives a value even without bars, here "0". A name it
    // does not know comes back unchanged, as every name does while there is no data.
    EXPECT_EQ(steel->GetVariableText("角筋直径", 3), "0");
    EXPECT_EQ(steel->GetVariableText("梁高", 3), "梁高");
}

TEST(Steel, TheComponentOwnsItsSteelOfItsKind)
{
    RegisterSteelItemClasses();
    auto component = kvld::MakeObject<TCaComponent>();
    // The kind is set before the steel is first asked for, because that first call makes the
    // container and gives it the component's category and subclass.
    component->SetCompCategory("桩基础");
    component->SetCompSubClass("桩承台");
    ICaComponentSteel* owned = component->GetCaSteel();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(component->GetCaSteel(), owned) << "made once";
    auto* steel = dynamic_cast<TCaSteel*>(owned->GetSteelItem());
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->GetOwner(), component.get());
    EXPECT_EQ(steel->GetCategory(), "桩基础");
    EXPECT_EQ(steel->GetSubClass(), "桩承台");

    TCaBaseCompSteel* bar = AddBar(*steel->GetCompSteelData(), "ZJ", soSystem);
    // The bar holds no component itself; it is reached through the chain of owners from the list
    // over the data and the container.
    EXPECT_EQ(bar->GetComponent(), component.get());
    EXPECT_EQ(steel->GetCompSteelList()->GetComponent(), component.get());
    EXPECT_EQ(component->GetCompSteelList(), steel->GetCompSteelList());
    EXPECT_TRUE(bar->GetIsPegSteel());
    EXPECT_EQ(bar->GetComponentFloorNum(), 1);
    EXPECT_EQ(bar->GetSpanName("1"), "1跨") << "a component without sub-components";
    EXPECT_EQ(steel->GetNamespaceObject("本层构件"), static_cast<ICaScript*>(component.get()));
    for (const char* scope : {"上层钢筋", "下层钢筋", "上层构件"})
        EXPECT_EQ(steel->GetNamespaceObject(scope), nullptr) << scope << ": nothing above or below";
    EXPECT_EQ(bar->GetScopeIntf("下层单筋"), nullptr);
    EXPECT_EQ(bar->GetScopeIntf("上层单筋"), nullptr);
}
