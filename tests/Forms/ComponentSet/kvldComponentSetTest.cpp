#include "Forms/ComponentSet/kvldComponentSet.h"

#include "ComponentSetScene.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Forms/ComponentSet/kvldComponentSetDialogsIntf.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>
#include <optional>
#include <tuple>

namespace {

// The dialogs answer as told and count what was asked.
struct TDialogs : kvld::IComponentSetDialogs {
    bool ChooseColour(std::uint32_t& Colour) override
    {
        ++FColourAsked;
        if (!FColour)
            return false;
        Colour = *FColour;
        return true;
    }
    kvld::TLoadedDialogAnswer ShowComponentProperties(TCaComponent&) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    kvld::TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent&, TCaProject&, TCaBaseShape*) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    kvld::TLoadedDialogAnswer ShowClassProperties(TCaComponentSet&) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    bool HasQuickAdd() const override { return false; }
    void ShowQuickAdd(TCaProject&, TObject*, const std::string&) override {}
    bool ShowBulkDelete(TCaProject&, TCaComponentSet*) override { return false; }
    void ShowCopyToOtherBluePrints(TCaProject&, const unCaCompSetPageView::TCaBasePageViewItem*) override {}
    void ShowCopyBetweenFloors(TCaImageMediator&, const unCaCompSetPageView::TCaBasePageViewItem*) override {}

    std::optional<std::uint32_t> FColour;
    int FColourAsked = 0;
};

class ComponentSetPanel : public kvld::test::ComponentSetScene {
protected:
    ComponentSetPanel()
    {
        FPrevious = kvld::SetNotifier(&FNotifier);
        FPanel.SetDialogs(&FDialogs);
    }
    ~ComponentSetPanel() override { kvld::SetNotifier(FPrevious); }

    int LineOf(TObject* Object) const
    {
        for (int i = 0; i < FPanel.GetRowCount(); ++i)
            if (FPanel.GetRow(i)->GetDataObject() == Object)
                return i;
        return -1;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    TDialogs FDialogs;
    kvld::TComponentSetPanel FPanel;
    static constexpr int kWidth = 200;
};

TEST_F(ComponentSetPanel, TheCurrentDefinitionFarBelowTheTopBringsTheTopToThreeLinesAboveIt)
{
    // 30 lines: one sub-class row and 29 definitions, the current one on line 25.
    std::vector<TCaComponentSet*> beams;
    for (int i = 0; i < 29; ++i) {
        std::string name = "KL" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        beams.push_back(OnFloor(FSheet, name, "梁", "框架梁"));
    }
    ASSERT_TRUE(FPanel.BindProject(&FProject));
    ASSERT_EQ(FPanel.GetRowCount(), 30);
    TCaComponentSet* current = dynamic_cast<TCaComponentSet*>(FPanel.GetRow(25)->GetDataObject());
    FProject.GetComponentSetList()->SetCurrentComponentSet(current);
    FPanel.SetTopIndex(5);
    FPanel.Rebuild(true, nullptr);
    EXPECT_EQ(FPanel.GetItemIndex(), 25);
    EXPECT_EQ(FPanel.GetTopIndex(), 22);
    // Near the top it stays; above the top the top moves to it.
    FPanel.SetTopIndex(20);
    FPanel.Rebuild(true, nullptr);
    EXPECT_EQ(FPanel.GetTopIndex(), 20);
    FPanel.SetTopIndex(27);
    FPanel.Rebuild(true, nullptr);
    EXPECT_EQ(FPanel.GetTopIndex(), 25);
}

TEST_F(ComponentSetPanel, RenameTestsTheTrimmedNameOnTheSameFloor)
{
    OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaComponentSet* beam = OnFloor(FSheet, "KL2", "梁", "框架梁");
    OnFloor(FSecond, "KL7", "梁", "框架梁");
    TCaComponentSet* window = OnFloor(FSheet, "C1", "门窗洞口", "窗");
    OnFloor(FSecond, "C2", "门窗洞口", "窗");
    FPanel.BindProject(&FProject);
    int posted = 0;
    FPanel.PostStartDrawing = [&posted] { ++posted; };
    TCaComponentSetList& sets = *FProject.GetComponentSetList();

    struct TCase {
        TCaComponentSet* Definition;
        std::string Typed;
        std::string Message;  // empty: accepted
        std::string Stored;
    };
    const TCase cases[] = {
        {beam, " KL1 ", "该图纸已存在“KL1”，请重输！", "KL2"},
        {beam, " kl1", "该图纸已存在“kl1”，请重输！", "KL2"},
        {beam, "  ", "构件名称不能为空！", "KL2"},
        {window, "c2", "该工程内已经存在“c2”，请修改！", "C1"},
        {beam, " KL7 ", "", "KL7"},
    };
    for (const TCase& test : cases) {
        FNotifier.FMessages.clear();
        posted = 0;
        sets.SetCurrentComponentSet(test.Definition);
        FPanel.EndRename(test.Typed);
        EXPECT_EQ(Messages(), test.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.Message})
            << test.Typed;
        EXPECT_EQ(test.Definition->GetName(), test.Stored);
        EXPECT_EQ(posted, test.Message.empty() ? 1 : 0) << "drawing starts again through a posted message";
    }
}

TEST_F(ComponentSetPanel, CancellingTheColourDialogStartsNoDrawingAndKeepsTheCurrentDefinition)
{
    TCaComponentSet* first = OnFloor(FSheet, "KL1", "梁", "框架梁");
    TCaComponentSet* second = OnFloor(FSheet, "KL2", "梁", "框架梁");
    FPanel.BindProject(&FProject);
    TCaComponentSetList& sets = *FProject.GetComponentSetList();
    sets.SetCurrentComponentSet(first);
    const std::uint32_t colour = second->GetColor();
    const int line = LineOf(second);
    const kvld::TRowLayout layout = kvld::LayoutRow(*FPanel.GetRow(line), kWidth, FPanel.Metrics);
    const int swatchX = (layout.Swatch.Left + layout.Swatch.Right) / 2;
    const int y = line * FPanel.Metrics.RowHeight + 5;

    FPanel.HandleClickAt(swatchX, y, kWidth);
    EXPECT_EQ(FDialogs.FColourAsked, 1);
    EXPECT_EQ(sets.GetCurrentComponentSet(), first);
    EXPECT_EQ(second->GetColor(), colour);

    FDialogs.FColour = 0x00FF00u;
    FPanel.HandleClickAt(swatchX, y, kWidth);
    EXPECT_EQ(second->GetColor(), 0x00FF00u);
    EXPECT_EQ(sets.GetCurrentComponentSet(), second) << "a chosen colour makes the definition current";

    // The visibility icon flips the definition; the glyph collapses the sub-class.
    const int eyeX = (layout.Visibility.Left + layout.Visibility.Right) / 2;
    FPanel.HandleClickAt(eyeX, LineOf(second) * FPanel.Metrics.RowHeight + 5, kWidth);
    EXPECT_FALSE(second->GetVisible());
    FPanel.HandleClickAt(2, 5, kWidth);
    EXPECT_EQ(FPanel.GetRowCount(), 1);
}

TEST_F(ComponentSetPanel, DeletingADefinition)
{
    TCaComponentSet* used = OnFloor(FSheet, "KL1", "梁", "框架梁");
    Place(used);
    TCaComponentSet* unused = OnFloor(FSheet, "KL2", "梁", "框架梁");
    TCaComponentSet* door = Door("M1", {FSheet, FSecond});
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.ClearHistory();
    const kvld::TUndoSuspendScope recording(false);
    TCaComponentSetList& sets = *FProject.GetComponentSetList();
    FPanel.BindProject(&FProject);
    const int count = sets.GetCount();

    FPanel.SetItemIndex(LineOf(used));
    FPanel.DeleteSelected();
    EXPECT_EQ(Messages(), std::vector<std::string>{"构件分类“KL1”已经存在构件，\r\n请先删除对应构件！"});
    EXPECT_EQ(sets.GetCount(), count);
    EXPECT_FALSE(undo.CanUndo(1));

    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FPanel.SetItemIndex(LineOf(unused));
    FPanel.DeleteSelected();
    EXPECT_EQ(Messages(), std::vector<std::string>{"确认删除构件分类“KL2”?"});
    EXPECT_EQ(sets.GetCount(), count) << "not confirmed";

    FNotifier.FAnswer = true;
    FPanel.SetItemIndex(LineOf(unused));
    FPanel.DeleteSelected();
    EXPECT_EQ(sets.GetCount(), count - 1);
    EXPECT_EQ(sets.IndexOf(unused), -1);
    const std::vector<std::string>* captions = undo.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(*captions, std::vector<std::string>{"删除构件类"});

    // A door shared with floor 2 leaves only floor 1.
    FPanel.SetItemIndex(LineOf(door));
    FPanel.DeleteSelected();
    EXPECT_NE(sets.IndexOf(door), -1);
    ASSERT_EQ(door->GetFloorIDPathCount(), 1);
    EXPECT_EQ(door->GetFloorIDPathAt(0), FloorPath(FSecond));
    EXPECT_EQ(LineOf(door), -1);
}

TEST_F(ComponentSetPanel, EnablingFollowsTheSelectionAndTheFloor)
{
    TCaComponentSet* beam = OnFloor(FSheet, "KL1", "梁", "框架梁");
    FPanel.BindProject(&FProject);
    FPanel.SetItemIndex(LineOf(beam));
    kvld::TComponentSetPanel::TActionStates states = FPanel.GetActionStates();
    EXPECT_FALSE(states.Add) << "no quick-add form";
    EXPECT_TRUE(states.Delete);
    EXPECT_TRUE(states.Duplicate);
    EXPECT_TRUE(states.BulkDelete);
    EXPECT_TRUE(states.CopyToOtherBluePrints);
    EXPECT_FALSE(states.CopyBetweenFloors);
    FPanel.SetItemIndex(0);
    states = FPanel.GetActionStates();
    EXPECT_FALSE(states.Delete);
    EXPECT_FALSE(states.Duplicate);

    FPanel.DuplicateSelected();
    FPanel.SetItemIndex(LineOf(beam));
    FPanel.DuplicateSelected();
    TCaComponentSet* copy = FProject.GetComponentSetList()->GetCurrentComponentSet();
    ASSERT_NE(copy, beam);
    EXPECT_EQ(copy->GetName(), "KL2");
    EXPECT_EQ(FPanel.GetRow(FPanel.GetItemIndex())->GetDataObject(), copy);
}

} // namespace

namespace {

// What the class dialog marked deleted leaves the template and the
// sub-templates left as they were or edited; a sub-template marked deleted
// goes, one added in the dialog keeps everything, and a template marked
// deleted itself keeps its parameters.
TEST(ComponentSetPanelClassEdit, FlaggedParametersLeaveTheTemplateAndItsSubTemplates)
{
    kvld::TUndoSuspendScope suspended;
    std::unique_ptr<TCaTemplateComponent> top(kvld::test::NewTemplate("KL1"));
    TCaTemplateComponent* sub = kvld::test::NewTemplate("KL1-1");
    TCaTemplateComponent* gone = kvld::test::NewTemplate("KL1-2");
    TCaTemplateComponent* added = kvld::test::NewTemplate("KL1-3");
    for (auto [which, state] : {std::pair{sub, stEdit}, {gone, stDel}, {added, stAdd}}) {
        top->AddSubTemplate(which);
        which->SetEditState(state);
    }
    const auto codes = [](TCaTemplateComponent& Template) {
        std::vector<std::string> texts;
        TCaCompParamList& params = *Template.GetParamList();
        for (int i = 0; i < params.Count(); ++i)
            texts.push_back(params.Items(i)->GetCode());
        return texts;
    };
    for (auto [which, code, state] : {std::tuple{top.get(), "截面宽度", stNone}, {top.get(), "截面高度", stDel},
                                      {top.get(), "备注", stEdit}, {sub, "长度", stDel}, {sub, "根数", stAdd},
                                      {added, "长度", stDel}}) {
        kvld::test::AddParam(*which, code, "1");
        which->GetParamList()->FindParamByCode(code)->SetState(state);
    }
    kvld::TComponentSetPanel::RemoveFlaggedParams(*top);
    EXPECT_EQ(codes(*top), (std::vector<std::string>{"截面宽度", "备注"}));
    ASSERT_EQ(top->GetSubTemplateCount(), 2);
    EXPECT_EQ(top->GetSubTemplate(0), sub);
    EXPECT_EQ(codes(*sub), std::vector<std::string>{"根数"});
    EXPECT_EQ(top->GetSubTemplate(1), added);
    EXPECT_EQ(codes(*added), std::vector<std::string>{"长度"});

    kvld::test::AddParam(*top, "长度", "1");
    top->GetParamList()->FindParamByCode("长度")->SetState(stDel);
    top->SetEditState(stDel);
    kvld::TComponentSetPanel::RemoveFlaggedParams(*top);
    EXPECT_EQ(codes(*top), (std::vector<std::string>{"截面宽度", "备注", "长度"}));
}

} // namespace
