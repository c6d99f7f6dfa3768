#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "support/BluePrintComponentStub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An owner that can be calculated and records who sent it which change kind.
class TListeningOwner : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(TListeningOwner, TCaBaseItemNotify)

public:
    std::vector<int> Heard;
    std::vector<TObject*> Senders;
    // Answers true whatever was set, and the setter below drops its argument, so no notification
    // can change how this owner looks to its children.
    bool GetIsCalculated() override { return true; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool) override {}
    void Notify(TMessage& Message) override
    {
        Heard.push_back(static_cast<int>(Message.WParam));
        // A message without CalcInfo still adds a null entry, which keeps Senders and Heard the
        // same length: entry i of one belongs to entry i of the other.
        Senders.push_back(Message.CalcInfo ? Message.CalcInfo->Sender : nullptr);
    }
};
KVLD_DEFINE_CLASS_INLINE(TListeningOwner, TCaBaseItemNotify, nullptr, {})

// A sheet component of a note definition.
class TNoteSheetComponent : public TCaBaseComponent {
    KVLD_CLASS(TNoteSheetComponent, TCaBaseComponent)

public:
    bool GetIsNoteComp() override { return true; }
};
KVLD_DEFINE_CLASS_INLINE(TNoteSheetComponent, TCaBaseComponent, nullptr, {})

// A sheet component that other sheet components are drawn on: it answers one
// per-floor component and records the floor number it was asked for.
class THostSheetComponent : public TCaBaseComponent, public kvld::test::TBluePrintComponentStub {
    KVLD_CLASS(THostSheetComponent, TCaBaseComponent)

public:
    // Not owned here; the test keeps the component alive. While it is null the floor count is 0
    // and both lookups answer null.
    TCaComponent* Instance = nullptr;
    // The dash marks "not asked yet". An empty string would not do, because a floor number can
    // itself be empty.
    std::string AskedFloorNo = "-";
    std::string GetFloorName() override { return {}; }
    int GetFloorComponentCount() override { return Instance ? 1 : 0; }
    TCaComponent* GetFloorComponent(int Index) override { return Index == 0 ? Instance : nullptr; }
    // Answers Instance for any floor number, so a wrong number does not show in the result and has
    // to be checked through AskedFloorNo.
    TObject* GetFloorComponent(std::string_view FloorNo) override
    {
        AskedFloorNo = FloorNo;
        return Instance;
    }
    std::string GetCompCategory() override { return {}; }
    using TCaBaseComponent::GetCompCategory;
    std::string GetCompSubClass() override { return {}; }
};
KVLD_DEFINE_CLASS_INLINE(THostSheetComponent, TCaBaseComponent, nullptr, {})

// A sheet component drawn on Host (nil: on nothing).
class TDrawnSheetComponent : public TCaBasePrjComp {
    KVLD_CLASS(TDrawnSheetComponent, TCaBasePrjComp)

public:
    TCaBaseComponent* Host = nullptr;
    TCaBaseComponent* GetHostComponent() override { return Host; }
};
KVLD_DEFINE_CLASS_INLINE(TDrawnSheetComponent, TCaBasePrjComp, nullptr, {})

} // namespace

TEST(ComponentChanges, AnArcFlagLetsOnlyArcBeamsAndWallsRecalculateItsDependents)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FArcCode;
        bool FHeard;
    };
    // The two last rows carry the arc beam code on a brick wall and on a column. The flag and its
    // dependent are there as in the first row, so the category and sub-class decide the outcome.
    for (const TCase& c : {TCase{"梁", "框架梁", "圆弧形梁", true}, TCase{"墙", "砼墙", "圆弧形墙", true},
                           TCase{"墙", "砖墙", "圆弧形梁", false}, TCase{"柱", "框架柱", "圆弧形梁", false}}) {
        TListeningOwner owner;
        auto component = kvld::test::NewComponent("c");
        component->SetCompCategory(c.FCategory);
        component->SetCompSubClass(c.FSubClass);
        kvld::test::AddParam(*component, c.FArcCode, "1", ptNumber);
        // Gives the flag a dependent to recalculate: with the flag at 1 the expression yields 1*2
        // = 2.
        kvld::test::AddParam(*component, "半径", std::string("[") + c.FArcCode + "]*2", ptNumber);
        component->SetOwner(&owner);
        ASSERT_EQ(component->Calculate(), 0);
        // Drops whatever was recorded while the component was set up and calculated, so a 45 found
        // below comes from the arc change.
        owner.Heard.clear();
        component->PropagateArcChange();
        // Searches the whole record instead of its last entry, since other kinds may arrive before
        // or after the 45.
        const bool heard = std::ranges::find(owner.Heard, 45) != owner.Heard.end();
        EXPECT_EQ(heard, c.FHeard) << c.FCategory << c.FSubClass << c.FArcCode;
        component->SetOwner(nullptr);
    }
}

TEST(ComponentChanges, AChangedPileCapLetsCalculatedNoteComponentsCountingPilesRecompute)
{
    kvld::test::TProjectRootStub root;
    TNoteSheetComponent noteSheet;
    root.Paths["BP"] = &noteSheet;
    // Sits between the list and the root, so it records what the list sends upward while paths can
    // still be resolved further up.
    TListeningOwner project;
    project.SetOwner(&root);
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&project);
    TCaComponent* cap = kvld::test::AddToList(*list, "CT1", "基础工程", "桩承台");
    TCaComponent* note = kvld::test::AddToList(*list, "BQ1", "其它", "便签");
    TCaComponent* plain = kvld::test::AddToList(*list, "BQ2", "其它", "便签");
    TCaComponent* stale = kvld::test::AddToList(*list, "BQ3", "其它", "便签");
    // All three get the same expression on the pile total, so they differ just in having a
    // definition path and, later, in their calculated flag.
    for (TCaComponent* counting : {note, plain, stale})
        kvld::test::AddParam(*counting, "数量", "[承台桩总数]*2", ptText);
    note->SetBluePrintComponentIDPath("BP");
    stale->SetBluePrintComponentIDPath("BP");
    EXPECT_TRUE(note->GetIsNoteComp());
    EXPECT_FALSE(plain->GetIsNoteComp()) << "no note definition";
    // The checks after the change look for a lost calculated state, which proves something only if
    // the state was there first.
    for (TCaComponent* counting : {note, plain, stale}) {
        ASSERT_EQ(counting->Calculate(), 0);
        ASSERT_TRUE(counting->GetParamList()->GetIsCalculated());
    }
    // Clears the component's own flag but leaves its parameter list calculated. That list can
    // therefore show whether the change was passed to a component that was already stale.
    stale->SetIsCalculated(false);

    SendChangeNotify(cap, cdUpward, 0);
    EXPECT_FALSE(note->GetParamList()->GetIsCalculated()) << "kind 21 reached the note's parameters";
    EXPECT_TRUE(plain->GetParamList()->GetIsCalculated());
    EXPECT_TRUE(stale->GetParamList()->GetIsCalculated()) << "only calculated components";
    // Stops the test here when nothing arrived, because back() on an empty vector is undefined.
    ASSERT_FALSE(project.Senders.empty());
    EXPECT_EQ(project.Senders.back(), list.get()) << "the list passes the change on as its sender";

    // Another component's change reaches the owner only.
    ASSERT_EQ(note->CalculateParamsOnly(), 0);
    // The note's parameters were recalculated just above, so they would show it if a change of a
    // plain note were wrongly treated like one of a pile cap.
    SendChangeNotify(plain, cdUpward, 0);
    EXPECT_TRUE(note->GetParamList()->GetIsCalculated());
    EXPECT_FALSE(list->GetCalculated());
    // Detaches from the bottom up: the list leaves the project before the project leaves the root.
    list->SetOwner(nullptr);
    project.SetOwner(nullptr);
}

TEST(ComponentChanges, TheListPassesChangesDownToEveryComponentAndRecalculatesStaleOnes)
{
    auto list = kvld::MakeObject<TCaComponentList>();
    TCaComponent* a = kvld::test::AddToList(*list, "A", "柱", "框架柱");
    TCaComponent* b = kvld::test::AddToList(*list, "B", "柱", "框架柱");
    kvld::test::AddParam(*b, "高", "3", ptNumber);
    TCaComponent* sub = kvld::test::AddChildComponent(*b, "b1");
    kvld::test::AddParam(*sub, "宽", "2", ptNumber);
    // Kind 7 is sent to the list alone; finding it on both components shows that the list handed
    // it on.
    ForwardChangeNotify(list.get(), nullptr, cdDownward, nullptr, 7);
    EXPECT_TRUE(a->HasChangedKind(7));
    EXPECT_TRUE(b->HasChangedKind(7));

    // RecalcStale answers 0 both when it skips the work and when it succeeds, so the parameter
    // state of b tells the two cases apart.
    list->SetCalculated(true);
    EXPECT_EQ(list->RecalcStale(), 0);
    EXPECT_FALSE(b->GetParamList()->GetIsCalculated()) << "a calculated list recalculates nothing";
    list->SetCalculated(false);
    EXPECT_EQ(list->RecalcStale(), 0);
    EXPECT_TRUE(b->GetParamList()->GetIsCalculated());
    EXPECT_TRUE(sub->GetParamList()->GetIsCalculated()) << "its sub-components' parameters too";
    EXPECT_FALSE(list->GetCalculated()) << "the flag is left as it was";
}

TEST(ComponentChanges, TheShapeHintShowsSizesOfAPointAndLayingOfALine)
{
    // Width is added before height, yet the hint shows height first: the order comes from the hint
    // and not from the parameter list. Each size takes a line of its own, parted by CR LF, with
    // its unit behind the value, as in 3000mm.
    auto point = kvld::test::NewComponent("KZ1");
    kvld::test::AddParam(*point, "数字化类型", "点");
    kvld::test::AddParam(*point, "构件宽度", "400", ptNumber)->SetUnits("mm");
    kvld::test::AddParam(*point, "构件高度", "3000", ptNumber)->SetUnits("mm");
    ASSERT_EQ(point->Calculate(), 0);
    EXPECT_EQ(point->GetShapeHintText(), "KZ1\r\n构件高度：3000mm\r\n构件宽度：400mm");

    // For a line the laying method follows the name after one space, on the same line.
    auto line = kvld::test::NewComponent("WL1");
    kvld::test::AddParam(*line, "数字化类型", "线");
    kvld::test::AddParam(*line, "敷设方式", "明敷");
    kvld::test::AddParam(*line, "楼层相对标高", "", ptNumber);
    ASSERT_EQ(line->Calculate(), 0);
    EXPECT_EQ(line->GetShapeHintText(), "WL1 明敷") << "an empty height is left out";

    auto area = kvld::test::NewComponent("B1");
    kvld::test::AddParam(*area, "数字化类型", "面");
    kvld::test::AddParam(*area, "构件高度", "1", ptNumber);
    // The height is filled in here as well, but for an area the hint stays at the bare name.
    EXPECT_EQ(area->GetShapeHintText(), "B1");
}

TEST(ComponentChanges, TheHostIsTheHostSheetComponentsInstanceOnTheComponentsFloor)
{
    kvld::test::TProjectRootStub root;
    auto hostInstance = kvld::test::NewComponent("Q1");
    THostSheetComponent host;
    host.Instance = hostInstance.get();
    TDrawnSheetComponent drawn;
    drawn.Host = &host;
    TDrawnSheetComponent top;
    top.Host = &host;
    // The part has no Host of its own, so an answer for it has to come through its parent, top.
    auto* part = kvld::NewObject<TDrawnSheetComponent>();
    top.AddChild(part);
    root.Paths["BP"] = &drawn;
    root.Paths["part"] = part;
    auto window = kvld::test::NewComponent("C1");
    window->SetOwner(&root);
    TCaComponent* sub = kvld::test::AddChildComponent(*window, "C1");

    // This path leads to a sheet component with a Host of its own, which is asked for its instance
    // by the window's floor number.
    window->SetBluePrintComponentIDPath("BP");
    EXPECT_EQ(window->GetHostComponent(), hostInstance.get());
    EXPECT_EQ(host.AskedFloorNo, window->GetFloorNo());
    EXPECT_EQ(sub->GetHostComponent(), hostInstance.get()) << "a sub-component's is its top component's";

    // Back to the marker, so the check below can tell that the lookup by floor number was not used
    // for the part.
    host.AskedFloorNo = "-";
    window->SetBluePrintComponentIDPath("part");
    EXPECT_EQ(window->GetHostComponent(), hostInstance.get()) << "the first instance of its top's host";
    EXPECT_EQ(host.AskedFloorNo, "-");

    top.Host = nullptr;
    EXPECT_EQ(window->GetHostComponent(), nullptr);
    // This path was not entered in Paths, so no definition is found and there is no host to ask.
    window->SetBluePrintComponentIDPath("none");
    EXPECT_EQ(window->GetHostComponent(), nullptr);
    window->SetOwner(nullptr);
}
