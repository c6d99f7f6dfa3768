// The dispose-command manager: a start checks what its action needs, takes
// the cached command, hands it view, mediator and proxy and starts it; every
// execution is one undo transaction captioned by class name and the current
// definition's sub-class, and the commands that cannot be undone clear the
// history instead.
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/Girders/unCaHangSteelDialogsIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "RecordingImageForm.h"
#include "support/SuiteContext.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// TClassName carries a string literal as a template argument, which lets TStandIn make a distinct
// command class for each name the manager judges by. The fixture registers some of these classes,
// wires a manager to a sheet, mediator, proxy and recording view, and keeps one named item as the
// thing to edit. Tests start a command or bracket it by hand, let its Work rename the item, then
// read the outcome from the undo store, the FDone log and the recorded messages.
template <std::size_t N> struct TClassName {
    char Text[N];
    constexpr TClassName(const char (&Name)[N]) { std::copy_n(Name, N, Text); }
};

// A command under the name of a command class of the board, whose execution
// does what the test gives it.
template <TClassName Name, class TBase = TCaBaseCommand> class TStandIn : public TBase {
public:
    static const kvld::TClassInfo& StaticClassInfo()
    {
        static const kvld::TClassInfo info{Name.Text, &TBase::StaticClassInfo(), kvld::NewCommandObject<TStandIn>, {}};
        return info;
    }
    const kvld::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    bool DoExecute() override
    {
        if (Work)
            Work();
        return true;
    }
    std::function<void()> Work;
};

using TPlaceCommand = TStandIn<"TCaTestPlaceCommand">;
using TOtherCommand = TStandIn<"TCaTestOtherCommand">;
using TDisposeCommand = TStandIn<"TCaTestDisposeCommand", TCaBaseDisposeCommand>;
// A command whose executions cannot be undone (adding a girder support).
using TMergeCommand = TStandIn<"TCaAddGridUpHoldSeatCommand">;
using TMoveCommand = TStandIn<"TCaMoveShapesCommand">;

const kvld::TClassInfo* const kStandIns[] = {&TPlaceCommand::StaticClassInfo(), &TOtherCommand::StaticClassInfo(),
                                             &TDisposeCommand::StaticClassInfo(), &TMergeCommand::StaticClassInfo(),
                                             &TMoveCommand::StaticClassInfo()};

// A proxy that shows a drawing without reading one.
class TShownProxy : public TCaImageProxy {
public:
    void Show(bool Shown) { SetLoaded(Shown); }
};

// The test's own application context comes first, so that the store the
// page fixture opens is that context's.
class DisposeManager : protected kvld::test::TFreshAppContext, public kvld::test::PagesTest {
protected:
    DisposeManager()
    {
        kvld::SetNotifier(&FMessages);
        for (const kvld::TClassInfo* info : kStandIns)
            GetCommandFactory().RegisterClass(*info);
        RegisterCommandClasses();
        {
            // The item is made and named inside a non-undoable scope, so the history is still
            // empty when a test begins and "A" is the value every undo comes back to.
            TCaNonUndoableScope paged;
            FItem = kvld::NewObject<TCaBaseItemList>();
            FItem->SetName("A");
        }
        FMediator.SetBluePrint(FSheet.get());
        FProxy.Show(true);
        FManager.OnCommandDone = [this](TObject* Sender) { FDone.push_back(Sender); };
    }
    ~DisposeManager() override
    {
        // The mediator lets go of its command before Clear empties the cache that command came
        // from; in the other order it would still point at a command the cache has dropped.
        FMediator.SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
        for (const kvld::TClassInfo* info : kStandIns)
            GetCommandFactory().UnregisterClass(*info);
        // The notifier is a member of this fixture and dies right after this body, so the global
        // pointer to it is reset first.
        kvld::SetNotifier(nullptr);
    }

    template <class T> T& Cached()
    {
        // The cache matches the exact class name, so this is the very instance a start takes,
        // whether it is asked for before or after. The class must be registered, and a command of
        // another type under that name makes the reference cast throw std::bad_cast.
        return dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
    }
    std::vector<std::string> UndoCaptions()
    {
        // The store may answer null for a page without undo steps, which becomes an empty list
        // here. Tests that care about null itself ask the store directly. Captions come newest
        // first.
        const std::vector<std::string>* captions = Store().GetUndoCaptions(1);
        return captions ? *captions : std::vector<std::string>{};
    }
    // A committed edit of the item, for the history to hold something.
    void CommitEdit(const char* Name)
    {
        Store().BeginTransaction(Name, 1);
        FItem->SetName(Name);
        Store().CommitTransaction(1);
    }
    // A definition of the project whose current template has the GUID.
    TCaComponentSet& Definition(const char* SubClass, const char* TemplateGUID = "T1")
    {
        // The definition joins the project's list but does not become current. With the default
        // GUID several definitions share the template "T1", which the test of remembered names
        // needs.
        TCaComponentSetList& list = *FProject.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(&list);
        list.Add(definition);
        definition->SetCompSubClass(SubClass);
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        made->SetTemplateGUID(TemplateGUID);
        definition->AddTemplate(made);
        return *definition;
    }
    TCaComponentSet& CurrentDefinition(const char* SubClass)
    {
        TCaComponentSet& definition = Definition(SubClass);
        FProject.GetComponentSetList()->SetCurrentComponentSet(&definition);
        return definition;
    }
    static std::string Caption(std::string_view ClassName)
    {
        return GetRedoUndoHandleMessage().GetCaption(ClassName);
    }

    TCaProject& FProject = *NewDocument().GetProject();
    kvld::TRecordingNotifier FMessages;
    TCaBaseItemList* FItem = nullptr;
    std::unique_ptr<TCaBluePrint> FSheet = kvld::MakeObject<TCaBluePrint>();
    TCaImageMediator FMediator;
    TShownProxy FProxy;
    std::shared_ptr<TRecordingImageForm> FView = std::make_shared<TRecordingImageForm>();
    // Declared after the view, mediator and proxy it is given: members are built in declaration
    // order and destroyed in reverse, so the manager never outlives them.
    TCaDisposeCommandManager FManager{FView, &FMediator, &FProxy};
    std::vector<TObject*> FDone;
};

using TRow = TCaDisposeCommandManager::TStartRow;
using TProfile = TCaDisposeCommandManager::TProfile;
// The needs are single bits, so a row asks for several checks by joining them.
constexpr std::uint8_t kSheetAndDrawing = TCaDisposeCommandManager::kNeedSheet | TCaDisposeCommandManager::kNeedDrawing;

TEST_F(DisposeManager, AnExecutionIsOneUndoableTransactionThatUndoRestores)
{
    // Set to a value other than 0 so that the 0 read after the start shows a reset.
    FMediator.SetInteractionMode(3);
    ASSERT_TRUE(FManager.Start(TRow{"TCaTestPlaceCommand", kSheetAndDrawing, true, TProfile::Transaction}));
    auto& command = Cached<TPlaceCommand>();
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command);
    EXPECT_EQ(command.GetState(), 1);
    EXPECT_EQ(command.GetImageForm(), FView.get());
    EXPECT_EQ(FMediator.GetInteractionMode(), 0);

    // Two edits in one execution tell one transaction from two: a single undo must give "A",
    // whereas a step per edit would give "B".
    command.Work = [this] {
        FItem->SetName("B");
        FItem->SetName("C");
    };
    command.Execute();
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{Caption("TCaTestPlaceCommand")});
    EXPECT_EQ(FDone, std::vector<TObject*>{&command});
    ASSERT_EQ(Store().Undo(1), 0);
    EXPECT_EQ(FItem->GetName(), "A") << "both edits of the execution undone at once";

    // Finishing brackets nothing more, and is told.
    command.Finish();
    // One notice came from the execution and one from finishing. The captions are empty because
    // the only step was undone above and finishing added none.
    EXPECT_EQ(FDone.size(), 2u);
    EXPECT_TRUE(UndoCaptions().empty());
}

// An execution or placement that changed nothing, such as a recognition that
// found nothing, leaves no empty step: the history keeps the step before it.
TEST_F(DisposeManager, AnExecutionThatChangesNothingLeavesNoStep)
{
    TPlaceCommand place;
    TDisposeCommand dispose;
    CommitEdit("先前");
    // The brackets are called by hand, without starting the command, so nothing but the manager's
    // own begin and end can leave a step.
    FManager.BeginCommandTransaction(&place);
    FManager.EndCommandTransaction(&place);
    FManager.BeginDisposeTransaction(&dispose);
    FManager.EndDisposeTransaction(&dispose);
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{"先前"});

    FManager.BeginCommandTransaction(&place);
    FItem->SetName("B");
    FManager.EndCommandTransaction(&place);
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{Caption("TCaTestPlaceCommand"), "先前"}));
}

TEST_F(DisposeManager, CaptionsTakeTheCurrentDefinitionsSubClassWhereTheCommandAllowsIt)
{
    using TCopy = TStandIn<"TCaCopyContinuouslyCommand">;
    using TFlipCopy = TStandIn<"TCaFlipCopyCommand">;
    using TAxisNet = TStandIn<"TCaTestAxisNetCommand">;
    using TBearing = TStandIn<"TCaBoardCompBearingDistinguishCommand">;
    using THang = TStandIn<"TCaGirderHangSteelDisposeCommand">;
    using TLintel = TStandIn<"TCaLintelDispositionCommand">;
    using TSlope = TStandIn<"TCaTestSlopeCommand", TStandIn<"TCaSlopeBoardFunctionBase">>;
    TPlaceCommand place;
    TCopy copy;
    TFlipCopy flip;
    TMoveCommand move;
    TAxisNet axisNet;
    TBearing bearing;
    TLintel lintel;
    // Its parent in the class info is named TCaSlopeBoardFunctionBase, so this case covers a
    // command recognised by its ancestor.
    TSlope slope;
    THang hang;
    struct TCase {
        TCaBaseCommand* Command;
        bool Dispose;
        std::string Suffix;
    };
    // Each bracket needs a real change, or it would leave no step and so no caption. The counter
    // runs on across both tables, giving the names 1 to 3 and then 4 to 13, so no two edits write
    // the same name.
    int edits = 0;
    const auto captions = [this, &edits](const std::vector<TCase>& Cases) {
        for (const TCase& c : Cases) {
            SCOPED_TRACE(c.Command->ClassName());
            // Emptied for each case, so that the list read below holds the caption of this case
            // alone.
            Store().ClearHistory();
            if (c.Dispose) {
                FManager.BeginDisposeTransaction(c.Command);
                FItem->SetName(std::to_string(++edits));
                FManager.EndDisposeTransaction(c.Command);
            } else {
                FManager.BeginCommandTransaction(c.Command);
                EXPECT_FALSE(Store().NonUndoable());
                FItem->SetName(std::to_string(++edits));
                FManager.EndCommandTransaction(c.Command);
            }
            EXPECT_EQ(UndoCaptions(), std::vector<std::string>{Caption(c.Command->ClassName()) + c.Suffix});
        }
    };
    // Without a current definition every caption is the class's bare one.
    captions({{&place, false, ""}, {&copy, false, "构件"}, {&lintel, true, ""}});

    CurrentDefinition("框架梁");
    // The caption depends on the bracket as well as the class. The place command reads "操作框架梁"
    // both ways, while the copy command ends in "构件" as a command, even without a current
    // definition, and in "框架梁" as a placement.
    captions({{&place, false, "框架梁"},
              {&copy, false, "构件"},
              {&flip, false, "构件"},
              {&move, false, ""},
              {&axisNet, false, ""},
              {&bearing, false, ""},
              {&place, true, "框架梁"},
              {&copy, true, "框架梁"},
              {&lintel, true, ""},
              {&slope, true, ""}});
    EXPECT_EQ(Caption("TCaTestPlaceCommand"), "操作") << "a class the table misses";

    // The hanging-bar placement cannot be undone: it carries no caption at all.
    CommitEdit("先前");
    FManager.BeginCommandTransaction(&hang);
    // The store turns non-undoable when the bracket opens. Closing it also drops the step
    // committed just before, which is why that edit is made first.
    EXPECT_TRUE(Store().NonUndoable());
    FManager.EndCommandTransaction(&hang);
    EXPECT_TRUE(UndoCaptions().empty());
}

TEST_F(DisposeManager, ExecutionsThatCannotBeUndoneLeaveNoUndoOrRedoHistory)
{
    CommitEdit("B");
    CommitEdit("C");
    // Two commits and one undo leave one step on each side, so the test can see both the undo and
    // the redo history go.
    ASSERT_EQ(Store().Undo(1), 0);
    ASSERT_NE(Store().GetRedoCaptions(1), nullptr);

    using M = TCaDisposeCommandManager;
    ASSERT_TRUE(FManager.Start(
        {"TCaAddGridUpHoldSeatCommand", M::kNeedSheet | M::kNeedDrawing, false, M::TProfile::Transaction}));
    auto& merge = Cached<TMergeCommand>();
    merge.Work = [this] { FItem->SetName("D"); };
    merge.Execute();
    EXPECT_FALSE(Store().NonUndoable());
    // Asked of the store itself, because UndoCaptions would turn null into an empty list and hide
    // the difference. The edit itself stays: the item is still "D".
    EXPECT_EQ(Store().GetUndoCaptions(1), nullptr);
    EXPECT_EQ(Store().GetRedoCaptions(1), nullptr);
    EXPECT_EQ(FItem->GetName(), "D");
    EXPECT_EQ(FDone, std::vector<TObject*>{&merge});

    // The girder-support adding command is of that kind as well; the girder
    // merge, break, span offset, support move, same-name and alignment
    // commands are one undo step each, and so is any other command.
    using TSupport = TStandIn<"TCaAddGridUpHoldSeatCommand">;
    using TSpan = TStandIn<"TCaSpanOffSetCommand">;
    using TBreak = TStandIn<"TCaBreakGirderCommand">;
    using TMoveSupport = TStandIn<"TCaMoveGirderUpHoldSeatCommand">;
    using TJoin = TStandIn<"TCaMergeGirdersCommand">;
    using TSameName = TStandIn<"TCaApplyInfoBySameNameGirderCommand">;
    using TAlign = TStandIn<"TCaAlignBySingleSideCommand">;
    using TDragPoint = TStandIn<"TCaDragShapePointCommand">;
    TSupport support;
    TSpan span;
    TBreak breakGirder;
    TMoveSupport moveSupport;
    TJoin join;
    TSameName sameName;
    TAlign align;
    TDragPoint dragPoint;
    EXPECT_TRUE(TCaDisposeCommandManager::IsNonUndoableCommand(support));
    // Kept as pointers so that one loop can judge them all and name the failing class. The check
    // is static and looks at the command alone, so none of them has to be started.
    const std::initializer_list<TCaBaseCommand*> girderEdits{&span, &breakGirder, &moveSupport, &join, &sameName,
                                                             &align};
    for (TCaBaseCommand* girderEdit : girderEdits)
        EXPECT_FALSE(TCaDisposeCommandManager::IsNonUndoableCommand(*girderEdit)) << girderEdit->ClassName();
    EXPECT_FALSE(TCaDisposeCommandManager::IsNonUndoableCommand(dragPoint))
        << "a vertex drag without a current sheet component";
    TPlaceCommand place;
    EXPECT_FALSE(TCaDisposeCommandManager::IsNonUndoableCommand(place));
}

TEST_F(DisposeManager, AStartIsRefusedWhenWhatTheActionNeedsIsMissing)
{
    using M = TCaDisposeCommandManager;
    TCaCadImage cad;
    TAutoSnap& snap = FMediator.GetDrawSetting().AutoSnap;
    // The reference above is to the mediator's live settings, so a copy is needed to switch
    // snapping off and bring back exactly what was there.
    const TAutoSnap savedSnap = snap;
    TCaShapeList& shapes = *FSheet->GetShapeList();
    for (int i = 0; i < 2; ++i) {
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(&shapes);
        shapes.Add(shape);
    }
    // Selects the first Count shapes and clears the rest. With two shapes on the sheet, 2 breaks
    // the single-selection need and 1 meets it.
    const auto selectShapes = [&shapes](int Count) {
        for (int i = 0; i < shapes.GetCount(); ++i)
            dynamic_cast<TCaBaseItem&>(*shapes.GetItem(i)).SetSelected(i < Count);
    };
    // Each row asks for one need only, so a refusal can have no other cause. Break takes the
    // needed thing away and Mend supplies it, after which the same start must succeed. The CAD row
    // has nothing to take away, as no image has been shared with the proxy yet.
    const struct {
        const char* Missing;
        std::uint8_t Checks;
        std::function<void()> Break;
        std::function<void()> Mend;
    } cases[] = {
        {"sheet", M::kNeedSheet, [this] { FMediator.SetBluePrint(nullptr); },
         [this] { FMediator.SetBluePrint(FSheet.get()); }},
        {"drawing", M::kNeedDrawing, [this] { FProxy.Show(false); }, [this] { FProxy.Show(true); }},
        {"automatic snapping", M::kNeedAutoSnap, [&snap] { snap = TAutoSnap{false, false, false, false, false, false,
                                                                             false, false, false, false}; },
         [&snap, &savedSnap] { snap = savedSnap; }},
        {"CAD backdrop", M::kNeedCad, [] {}, [this, &cad] { FProxy.ShareImage(&cad); }},
        {"single selection", M::kNeedSingleShape, [&selectShapes] { selectShapes(2); },
         [&selectShapes] { selectShapes(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Missing);
        FMessages.FMessages.clear();
        c.Break();
        EXPECT_FALSE(FManager.Start(TRow{"TCaTestPlaceCommand", c.Checks, false, TProfile::Transaction}));
        EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
        // Of the five needs, only missing snapping is explained to the user; the other four refuse
        // without a message.
        const std::vector<std::string> expected =
            c.Checks == M::kNeedAutoSnap ? std::vector<std::string>{"请先开启自动捕捉吸附点功能！"} : std::vector<std::string>{};
        std::vector<std::string> told;
        for (const auto& message : FMessages.FMessages)
            told.push_back(message.FText);
        EXPECT_EQ(told, expected);
        c.Mend();
        EXPECT_TRUE(FManager.Start(TRow{"TCaTestPlaceCommand", c.Checks, false, TProfile::Transaction}));
        // The start that just succeeded left its command current, which would make the null check
        // of the next row fail.
        FMediator.SetCurrentCommand(nullptr);
    }
    snap = savedSnap;

    // A class nobody registered starts nothing, whatever the checks say.
    EXPECT_FALSE(FManager.StartChangeSpanBoardSteelLeftRightLabel());
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
}

TEST_F(DisposeManager, StartingACommandFinishesTheRunningOneFirst)
{
    ASSERT_TRUE(FManager.Start(TRow{"TCaTestPlaceCommand", 0, false, TProfile::Transaction}));
    auto& first = Cached<TPlaceCommand>();
    // Fetching the second command makes it before its start, so the handler below can be attached
    // to the instance the manager will take from the cache.
    auto& second = Cached<TOtherCommand>();
    std::vector<std::string> order;
    second.OnBeforeStart = [&order](TCaBaseCommand*) { order.emplace_back("second starts"); };
    // Replaces the handler set by the fixture, so FDone stays empty in this test and the order is
    // logged by name instead.
    FManager.OnCommandDone = [&order](TObject* Sender) {
        order.push_back(std::string(dynamic_cast<TCaBaseCommand&>(*Sender).ClassName()) + " done");
    };
    ASSERT_TRUE(FManager.Start(TRow{"TCaTestOtherCommand", 0, false, TProfile::None}));
    EXPECT_EQ(order, (std::vector<std::string>{"TCaTestPlaceCommand done", "second starts"}));
    EXPECT_EQ(first.GetState(), 3);
    EXPECT_EQ(FMediator.GetCurrentCommand(), &second);
}

TEST_F(DisposeManager, AMoveThatFailedHalfwayLeavesNoChangeOnceItFinishes)
{
    ASSERT_TRUE(FManager.StartMoveShapes());
    auto& move = Cached<TMoveCommand>();
    // The edit comes before the exception, so the transaction is left open with a change already
    // inside it.
    move.Work = [this] {
        FItem->SetName("moved");
        throw std::runtime_error("中断");
    };
    EXPECT_THROW(move.Execute(), std::runtime_error);
    EXPECT_NE(Store().GetOpenTransactionSerial(1), 0) << "the execution never ended";
    // Finishing closes the transaction the exception left open and takes the half-made edit back:
    // the name is "A" again, and no caption is left for a step that never completed.
    move.Finish();
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(FItem->GetName(), "A");
    EXPECT_TRUE(UndoCaptions().empty());
}

TEST_F(DisposeManager, OnlyPlacementCommandsStartByNameAndTheNameIsRemembered)
{
    // The three definitions separate template from sub-class: the second shares the template "T1"
    // under another sub-class, the third has the same sub-class but template "T2". The remembered
    // name reaches the second and not the third, so the template decides.
    TCaComponentSet& definition = CurrentDefinition("框架梁");
    TCaComponentSet& sameTemplate = Definition("非框架梁");
    TCaComponentSet& otherTemplate = Definition("框架梁", "T2");
    EXPECT_FALSE(FManager.StartDisposeCommand("TCaTestPlaceCommand", true)) << "no placement command";
    EXPECT_FALSE(FManager.StartDisposeCommand("TCaNoSuchCommand", true));
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(definition.GetCurCommandName(), "");

    std::vector<std::string> events;
    // Logs the name found when the handler runs. The expected "before TCaTestDisposeCommand" shows
    // that the definition has its command name before the handler is asked.
    FManager.OnBeforeDisposeStart = [&events, &definition] {
        events.push_back("before " + definition.GetCurCommandName());
        return true;
    };
    FManager.OnDisposeStateChanged = [&events](TObject*) { events.emplace_back("state"); };
    FMediator.SetDrawMode(5);
    ASSERT_TRUE(FManager.StartDisposeCommand("TCaTestDisposeCommand", true));
    auto& dispose = Cached<TDisposeCommand>();
    EXPECT_EQ(events, (std::vector<std::string>{"before TCaTestDisposeCommand", "state"}));
    EXPECT_EQ(sameTemplate.GetCurCommandName(), "TCaTestDisposeCommand") << "the same current template";
    EXPECT_EQ(otherTemplate.GetCurCommandName(), "");
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_EQ(FMediator.GetCurrentCommand(), &dispose);
    EXPECT_EQ(dispose.GetMediator(), &FMediator);
    EXPECT_EQ(dispose.GetProxy(), &FProxy);
    EXPECT_EQ(dispose.GetImageForm(), FView.get());

    dispose.Work = [this] { FItem->SetName("placed"); };
    dispose.Execute();
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{Caption("TCaTestDisposeCommand") + "框架梁"});

    // Stopping finishes the command, takes it from the mediator, clears the remembered name in
    // both definitions that share the template, and reports the state change last.
    FManager.StopDispose(nullptr);
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(dispose.GetState(), 3);
    EXPECT_EQ(definition.GetCurCommandName(), "");
    EXPECT_EQ(sameTemplate.GetCurCommandName(), "");
    EXPECT_EQ(events.back(), "state");

    // Not remembered: the definitions forget their command.
    definition.SetCurCommandName("TCaTestDisposeCommand");
    ASSERT_TRUE(FManager.StartDisposeCommand("TCaTestDisposeCommand", false));
    EXPECT_EQ(definition.GetCurCommandName(), "");
}

// The dialogs of the hanging-bar placement, answering "place on the current sheet".
class TPlaceOnCurrentSheet : public ICaHangSteelDialogs {
public:
    bool AskPlacement(TCaProject&, bool& AllSheets) override
    {
        ++Asked;
        AllSheets = false;
        return true;
    }
    bool ChooseSheets(TCaProject&, std::vector<TCaBluePrint*>&) override { return false; }
    // Counts the questions, so a test can tell a start refused before any dialog from one that got
    // as far as asking.
    int Asked = 0;
};

TEST_F(DisposeManager, TheHangingBarPlacementRunsAsAChangeThatClearsTheHistory)
{
    TPlaceOnCurrentSheet dialogs;
    auto& placement = Cached<TCaGirderHangSteelDisposeCommand>();
    placement.SetDialogs(&dialogs);
    CommitEdit("B");

    FProxy.Show(false);
    EXPECT_FALSE(FManager.StartAutoDisposeHangSteel());
    EXPECT_EQ(dialogs.Asked, 0);
    FProxy.Show(true);

    ASSERT_TRUE(FManager.StartAutoDisposeHangSteel()) << "the start executes it at once";
    EXPECT_EQ(dialogs.Asked, 1);
    // Started, executed and finished within one call. The done log accordingly holds a single
    // entry, unlike the first test, where execution and finish are separate calls and each gives a
    // notice.
    EXPECT_EQ(placement.GetState(), 3);
    EXPECT_FALSE(Store().NonUndoable());
    EXPECT_EQ(Store().GetUndoCaptions(1), nullptr);
    EXPECT_EQ(FDone, std::vector<TObject*>{&placement});
    EXPECT_EQ(placement.GetMediator(), &FMediator);
    // The dialogs live on this test's stack while the command stays in the cache until the fixture
    // is torn down, so the pointer is taken back here.
    placement.SetDialogs(nullptr);
}

TEST_F(DisposeManager, TheHangingBarDeletionStartsWithoutTheViewInDrawModeZero)
{
    CommitEdit("B");
    // Without a sheet the deletion is refused; with the same sheet put back it starts, so the
    // sheet is one of its needs.
    FMediator.SetBluePrint(nullptr);
    EXPECT_FALSE(FManager.StartDeleteHangSteel());
    FMediator.SetBluePrint(FSheet.get());
    FMediator.SetDrawMode(5);

    ASSERT_TRUE(FManager.StartDeleteHangSteel());
    TCaBaseCommand* deletion = FMediator.GetCurrentCommand();
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(std::string_view(deletion->ClassName()), "TCaDeleteHangSteelShapeCommand");
    EXPECT_EQ(deletion->GetImageForm(), nullptr);
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_EQ(Store().GetUndoCaptions(1), nullptr) << "its start clears the history";

    // Declining the confirmation changes nothing and leaves no change open.
    FMessages.FAnswer = false;
    // A fresh step is committed after the start so that a second clearing can be seen: the
    // declined execution answers false, yet this step is gone too and the command is still
    // reported as done.
    CommitEdit("C");
    EXPECT_FALSE(deletion->Execute());
    EXPECT_FALSE(Store().NonUndoable());
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(Store().GetUndoCaptions(1), nullptr);
    EXPECT_EQ(FDone, std::vector<TObject*>{deletion});
}

TEST_F(DisposeManager, AStartOfAWaitingClassNamesTheMissingFeatureBeforeAnyCheck)
{
    std::vector<std::string> told;
    // Both routes, the dedicated start and the start by name, report here, which is why the same
    // text is expected twice.
    FManager.OnCommandWaiting = [&told](std::string_view Text) { told.emplace_back(Text); };
    // No sheet shown: the checks would refuse, yet the missing feature is named first.
    FMediator.SetBluePrint(nullptr);
    EXPECT_FALSE(FManager.StartChangeSpanBoardSteelLeftRightLabel());
    EXPECT_FALSE(FManager.StartDisposeCommand("TCaChangeSpanBoardSteelLeftRightLableCommand", true));
    EXPECT_EQ(told, (std::vector<std::string>{"板钢筋布置尚未提供", "板钢筋布置尚未提供"}));
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);

    // A registered class or an unknown name is not waiting.
    told.clear();
    // The sheet is still missing, so the move is refused by its ordinary checks and the waiting
    // handler stays silent.
    EXPECT_FALSE(FManager.StartMoveShapes());
    EXPECT_FALSE(FManager.Start(TRow{"TCaNoSuchCommand"}));
    EXPECT_TRUE(told.empty());
}

} // namespace
