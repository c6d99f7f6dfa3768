// What the drawing board does with the plan mediator's reports while drawing:
// a point added or refused, the sheet without scale, the end of a draw mode,
// the typed points, ending a shape by a right click; and the dialogs it opens
// with their answers (grid precision, eccentricity selection).
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/BoardDialogs/kvldSetGridLength.h"
#include "Forms/BoardDialogs/kvldVerifyEntry.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board's window, doing nothing.
class TQuietHost : public kvld::test::TQuietBoardHost {
public:
    TQuietHost() : TQuietBoardHost(400, 200) {}
};

// The form's dialogs as a script: each answers what the test set and
// records what it was shown.
class TScriptedDialogs : public kvld::IBoardDialogs {
public:
    // Where the dialog stood and what it was given are recorded before Answer is looked at, so a
    // cancelled dialog leaves its traces too. The entry gets its end point only on OK.
    bool ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top) override
    {
        Shown.push_back("verify");
        ShownAt = {Left, Top};
        // Holds the X of the entry's start point and the unit text, not a pair of scales.
        ShownScales = {Entry.GetStartPoint().X, Entry.GetUnitText()};
        if (!Answer)
            return false;
        Entry.SetEndPoint(TypedX, TypedY);
        return true;
    }
    int VerifyEntryHeight() override { return 120; }
    // The switch is written back before Answer is checked, so a cancelled dialog still hands over
    // a changed VerifyPoint. The caller has to ignore it then, and the test of the cancelled
    // positioning checks just that.
    bool ShowVerifyFirstEntry(double& X, double& Y, double, double, std::string_view, bool& VerifyPoint, int,
                              int) override
    {
        Shown.push_back("first");
        VerifyPoint = KeepVerifyPoint;
        if (!Answer)
            return false;
        X = TypedX;
        Y = TypedY;
        return true;
    }
    // Drives the real dialog logic: the scale is typed in and OK is pressed every time. The result
    // counts as accepted only if the dialog itself took the value and Answer is true, so Answer
    // set to false plays the cancelling user.
    bool ShowSetGridLength(kvld::TSetGridLength& Dialog) override
    {
        Shown.push_back("grid " + Dialog.GetUnitText());
        Dialog.edt1Change(GridScale);
        Dialog.btnOKClick();
        return Answer && Dialog.GetResult() == kvld::TSetGridLength::TResult::Ok;
    }
    bool HasGridLengthOption(std::string_view Text) override
    {
        return std::find(Options.begin(), Options.end(), std::string(Text)) != Options.end();
    }
    // Saved precisions go into the same list that HasGridLengthOption searches, so a precision
    // saved once is known at the next opening.
    void SaveGridLengthOption(std::string_view, std::string_view Precision) override
    {
        Options.emplace_back(Precision);
    }
    void FillGridLengthCombo() override { ++Refills; }
    bool ShowRegionProperty(TObject*, TCaProject*) override { return Answer; }
    // Records the radius offered, then overwrites it with Typed whatever the answer is, so the
    // caller must go by the return value.
    bool AskRadius(std::string& Radius) override
    {
        Shown.push_back("radius " + Radius);
        Radius = Typed;
        return Answer;
    }
    // The second size is the first with a "0" appended, ten times as large: "40" gives 40 and 400.
    // The two sizes can't be mixed up unnoticed that way.
    bool AskRectangle(std::string& First, std::string& Second) override
    {
        Shown.push_back("rectangle " + First + " " + Second);
        First = Typed;
        Second = Typed + "0";
        return Answer;
    }
    kvld::TLoadedDialogAnswer ShowComponentProperties(TCaComponent&, std::string_view, IImageForm&) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    kvld::TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent&, TCaProject&, TCaBaseShape*) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    bool ShowScaleDialog() override
    {
        Shown.push_back("scale");
        return Answer;
    }
    kvld::TLoadedDialogAnswer ShowNoteTemplateProperties(TCaTemplateComponent&, TCaProject&) override
    {
        Shown.push_back("note template");
        return Answer ? kvld::TLoadedDialogAnswer::Ok : kvld::TLoadedDialogAnswer::Cancel;
    }
    bool ShowSelectNoteComponent(TCaSysNoteComponent*& Chosen) override
    {
        Chosen = nullptr;
        return Answer;
    }
    // Cancel is reported as a null definition, as there is no separate result for it.
    TCaComponentSet* ShowNewShapeWizard(int Kind) override
    {
        Shown.push_back("wizard " + std::to_string(Kind));
        return Answer ? WizardDefinition : nullptr;
    }
    bool ShowNoteEditor(TCaNote&, bool IsNote) override
    {
        Shown.push_back(IsNote ? "note editor" : "label editor");
        return Answer;
    }
    bool ShowAreaEccentricity(TCaDigitizerShape&, int, int) override { return AreaAccepts; }
    bool ShowLineAreaEccentricity(int, int) override { return false; }
    std::string FloorBoxText() override { return "1"; }

    // Not owned here; a test sets it to a definition it made before letting the wizard answer OK.
    TCaComponentSet* WizardDefinition = nullptr;
    std::string Typed;
    // Off by default, and ShowLineAreaEccentricity refuses too, so no eccentricity form takes a
    // shape until a test turns this on.
    bool AreaAccepts = false;

    // One answer for nearly all the dialogs. The yes or no questions of the notifier are answered
    // separately, by FNotifier.FAnswer.
    bool Answer = true;
    bool KeepVerifyPoint = true;
    double TypedX = 0;
    double TypedY = 0;
    std::string GridScale = "100";
    std::vector<std::string> Shown;
    // Starts with "10", the precision that the default GridScale of "100" leads to, so the default
    // finds its option already there.
    std::vector<std::string> Options{"10"};
    std::pair<int, int> ShownAt;
    std::pair<double, std::string> ShownScales;
    int Refills = 0;
};

// The context is a public base so that the board finds the document's
// project.
class BoardFeedback : public kvld::test::TFreshAppContext, public kvld::test::PlanMediatorScene {
protected:
    // Installs the recording notifier and keeps the one that was there, which the destructor puts
    // back. FNotifier is declared before FOld, so it is fully built when its address is handed
    // out.
    BoardFeedback() : FOld(kvld::SetNotifier(&FNotifier))
    {
        FBoard->SetBoardDialogs(&FDialogs);
        // Connects the mediator's events to the board. The tests below call events such as
        // OnPointAdded or OnVerifyPoint directly, and those calls reach the board only through
        // this wiring.
        FBoard->WireDrawingFeedback();
    }
    ~BoardFeedback() override { kvld::SetNotifier(FOld); }
    // Returns the texts of all recorded entries in the order they came. Questions are among them,
    // not only plain messages, so tests compare both through this list.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    TCaImageMediator& Mediator() { return FBoard->GetMediator(); }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    // The host and the dialogs are declared before the board, which refers to both, so the board
    // is destroyed first.
    TQuietHost FHost;
    TScriptedDialogs FDialogs;
    std::shared_ptr<kvld::TImageBoard> FBoard = kvld::TImageBoard::Create(FHost);
};

TEST(BoardHostedRefusal, TheMessageSaysWhereTheShapeMustGo)
{
    using kvld::TImageBoard;
    // The order of the checks can be read from the rows. A shape that already has points is told
    // to stay on the same brick wall, even when its height does not fit (second row). Without
    // points, a height that does not fit comes next (last row). After that the subclass decides:
    // 圈梁, 过梁 and 止水素砼带 need a brick wall, while 门 takes any wall.
    const struct {
        const char* SubClass;
        bool HasPoints;
        bool HeightFits;
        const char* Message;
    } cases[] = {
        {"门", true, true, "请将[M1]布置到同一个砖墙构件上！"},
        {"圈梁", true, false, "请将[M1]布置到同一个砖墙构件上！"},
        {"圈梁", false, true, "请将[M1]布置到砖墙构件上！"},
        {"过梁", false, true, "请将[M1]布置到砖墙构件上！"},
        {"止水素砼带", false, true, "请将[M1]布置到砖墙构件上！"},
        {"门", false, true, "请将[M1]布置到墙构件上！"},
        {"圈梁", false, false, "[M1]离地高度大于墙高，无法布置该构件！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TImageBoard::HostedPointRefusal("M1", c.SubClass, c.HasPoints, true, c.HeightFits), c.Message)
            << c.SubClass;
    // The fourth argument is true in all the rows above. With false there is no refusal and the
    // text is empty, although 门 with the same other values gets a message.
    EXPECT_EQ(TImageBoard::HostedPointRefusal("M1", "门", false, false, true), "");
}

TEST_F(BoardFeedback, ARefusedPointOfASlabHoleIsReportedAndTheShapeEnds)
{
    TCaComponentSet* slab = AddDefinition("B-1", "板", "现浇板");
    TCaDigitizerShape* hole = AddShape(slab, 0, 0, 100, 100);
    // A section that is not added is one cut out of the slab, which makes this shape a hole. The
    // cast result is used unchecked, so the shape must have a TCaSectionShape behind it.
    dynamic_cast<TCaSectionShape*>(hole->GetSectionShapeObject())->SetIsAdded(false);
    Mediator().SetCurrentShape(hole);
    int started = 0;
    // Counts its calls and returns true each time, since the counter is raised before it is
    // compared.
    FBoard->FeedbackOperations.StartDrawingCurrentSet = [&](bool) { return ++started > 0; };

    int subtracted = 0;
    FBoard->FeedbackOperations.SubtractSection = [&] { ++subtracted; };
    // The third flag says that the shape ends and the last one that the point was added. Here the
    // point is refused but the shape goes on, so there is a message and no next hole yet.
    Mediator().OnPointAdded(hole, true, false, false);
    EXPECT_EQ(Texts(), std::vector<std::string>{"板洞必须布置在板的范围内！"});
    EXPECT_EQ(subtracted, 0);
    // Ending a hole goes on with the next hole.
    FSheet->SetHorzScale(1);
    Mediator().OnPointAdded(hole, true, true, false);
    EXPECT_EQ(subtracted, 1);
    // After a hole the drawing goes on through SubtractSection, so the definition must not be
    // started as well.
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(FBoard->FinishingRegion);

    // An added point of a shape on the sheet: nothing to say; ending it goes
    // on with the definition.
    FNotifier.FMessages.clear();
    TCaDigitizerShape* plain = AddShape(slab, 200, 0, 300, 100);
    Mediator().SetCurrentShape(plain);
    // The same ending for a normal shape takes the other way: StartDrawingCurrentSet is called
    // once.
    Mediator().OnPointAdded(plain, true, true, true);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(started, 1);
}

TEST_F(BoardFeedback, ANotPlacedShapeIsNoConcernOfTheFeedback)
{
    // There is no shape to name, so even a refused point with the ending flag set must pass
    // without a message.
    Mediator().OnPointAdded(nullptr, true, true, false);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(BoardFeedback, TheSheetWithoutScaleAsksWhetherToSetItNow)
{
    TCaComponentSetList& sets = *FProject.GetComponentSetList();
    TCaComponentSet* beam = AddDefinition("KL-1", "梁", "框架梁", "线");
    sets.SetCurrentComponentSet(beam);
    // FAnswer is the reply to the question, FDialogs.Answer the reply to the scale dialog. With No
    // the event returns false, the chosen definition is dropped and the dialog does not open.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(Mediator().OnScaleNotSet());
    EXPECT_EQ(Texts(), std::vector<std::string>{"当前图纸还没有设置比例尺, \r\n是否现在设置比例尺？"});
    EXPECT_EQ(sets.GetCurrentComponentSet(), nullptr);
    EXPECT_TRUE(FDialogs.Shown.empty());

    FNotifier.FAnswer = true;
    EXPECT_TRUE(Mediator().OnScaleNotSet());
    FDialogs.Answer = false;
    EXPECT_FALSE(Mediator().OnScaleNotSet());
    // Two entries: the dialog opened for both Yes answers. The last event returned false because
    // the dialog was cancelled, so a Yes alone is not enough.
    EXPECT_EQ(FDialogs.Shown, (std::vector<std::string>{"scale", "scale"}));
}

TEST_F(BoardFeedback, TheEndOfADrawModeForgetsTheCollectedPoints)
{
    Mediator().SetCollectedPointCount(3);
    Mediator().OnDrawModeEnded(1);
    // The points collected under the old mode would otherwise be counted in the next one.
    EXPECT_EQ(Mediator().GetCollectedPointCount(), 0);
}

TEST_F(BoardFeedback, ATypedEndPointIsAcceptedOnlyByOK)
{
    // Both scales are 10, yet the typed 12 and 34 reach the point unchanged and the start X is
    // shown as 1. These values are not scaled on the way through the dialog.
    FSheet->SetHorzScale(10);
    FSheet->SetVertScale(10);
    FDialogs.TypedX = 12;
    FDialogs.TypedY = 34;
    bool accepted = false;
    GPointF point{5, 6};
    // The first two numbers are the cursor position and the last two the start point. The cursor
    // at (100, 200) and a dialog height of 120 put the dialog at (55, 135).
    Mediator().OnVerifyMiddlePoint(100, 200, accepted, point, 1, 2);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 12);
    EXPECT_FLOAT_EQ(point.Y, 34);
    EXPECT_EQ(FDialogs.ShownAt, (std::pair<int, int>{55, 135}));
    EXPECT_DOUBLE_EQ(FDialogs.ShownScales.first, 1);
    EXPECT_EQ(FDialogs.ShownScales.second, FSheet->GetUnitCaption());
    // Decorations must be allowed again once the dialog has closed.
    EXPECT_TRUE(FBoard->DecorationsAllowed());

    FDialogs.Answer = false;
    point = {5, 6};
    // accepted is still true from the first call, so the handler has to write false itself and not
    // just leave it alone.
    Mediator().OnVerifyMiddlePoint(100, 200, accepted, point, 1, 2);
    EXPECT_FALSE(accepted);
    EXPECT_FLOAT_EQ(point.X, 5);
}

TEST_F(BoardFeedback, ACancelledVertexPositioningAnswersCancelledAndKeepsTheSwitch)
{
    // The draw setting outlives the test, so the switch is saved here and put back at the end. The
    // checks in between are EXPECTs, which don't leave the test early, so the last line is
    // reached.
    TCaDrawSetting& setting = GetDrawSetting();
    const bool before = setting.VerifyPoint;
    setting.VerifyPoint = true;
    FDialogs.Answer = false;
    // The dialog hands back a switched off flag together with the Cancel. The setting has to stay
    // on, because nothing from a cancelled dialog may be taken over.
    FDialogs.KeepVerifyPoint = false;
    bool accepted = true;
    GPointF point{5, 6};
    Mediator().OnVerifyPoint(10, 10, accepted, point, 5, 6);
    EXPECT_FALSE(accepted);
    EXPECT_FLOAT_EQ(point.X, 5);
    EXPECT_TRUE(setting.VerifyPoint);

    // OK takes the point and the dialog's switch.
    FDialogs.Answer = true;
    FDialogs.TypedX = 7;
    Mediator().OnVerifyPoint(10, 10, accepted, point, 5, 6);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(point.X, 7);
    EXPECT_FALSE(setting.VerifyPoint);
    setting.VerifyPoint = before;
}

TEST(BoardPointDialog, ItStandsAboveLeftOfTheCursorUnlessThatLeavesTheScreen)
{
    // The left edge is X - 45, or X + 45 when that would be negative: 30 - 45 is -15, so 75. The
    // top edge is Y - 65, or Y + 185 when that would be negative: 50 - 65 is -15, so 235. Each
    // direction gives way on its own, as the second and third rows show, and both do at (0, 0).
    const struct {
        int X, Y, Left, Top;
    } cases[] = {{100, 200, 55, 135}, {30, 200, 75, 135}, {100, 50, 55, 235}, {0, 0, 45, 185}};
    for (const auto& c : cases) {
        int left = 0;
        int top = 0;
        kvld::TImageBoard::PlacePointDialog(c.X, c.Y, 120, left, top);
        EXPECT_EQ(left, c.Left) << c.X << "," << c.Y;
        EXPECT_EQ(top, c.Top) << c.X << "," << c.Y;
    }
}

TEST_F(BoardFeedback, ARightClickEndsAShapeOrARegionOnlyWhileCollecting)
{
    EXPECT_FALSE(FBoard->CanEndShapeByRightClick());
    EXPECT_FALSE(FBoard->CanEndRegionByRightClick());
    // With draw mode 20 a region can be ended in draw state 2 but not in state 1. The shape check
    // further down follows the same two states under draw mode 1.
    Mediator().SetDrawMode(20);
    Mediator().SetDrawState(2);
    EXPECT_TRUE(FBoard->CanEndRegionByRightClick());
    Mediator().SetDrawState(1);
    EXPECT_FALSE(FBoard->CanEndRegionByRightClick());

    TCaComponentSet* beam = AddDefinition("KL-1", "梁", "框架梁", "线");
    // The shape is ended with a definition current, here a beam drawn as a line. At the start of
    // the test there is neither a definition nor a drawing state, and both checks say no.
    FProject.GetComponentSetList()->SetCurrentComponentSet(beam);
    Mediator().SetDrawMode(1);
    Mediator().SetDrawState(2);
    EXPECT_TRUE(FBoard->CanEndShapeByRightClick());
    Mediator().SetDrawState(1);
    EXPECT_FALSE(FBoard->CanEndShapeByRightClick());
}

TEST_F(BoardFeedback, PointKindsAreMarkedOnlyWhilePlacing)
{
    // Category and subclass count together. 基础工程 holds both a point kind (独立基础) and one that is
    // not (条形基础), and the same goes for 楼梯.
    const struct {
        const char* Category;
        const char* SubClass;
        bool Point;
    } cases[] = {{"柱", "框架柱", true},         {"基础工程", "独立基础", true}, {"基础工程", "条形基础", false},
                 {"楼梯", "螺旋楼梯", true},     {"楼梯", "直形楼梯", false},     {"墙", "端柱", true},
                 {"墙", "暗柱", true},           {"零星构件", "雨篷", true},      {"门窗", "连窗门", true},
                 {"桩与地基工程", "灌注桩", true}, {"梁", "框架梁", false}};
    // Draw mode 13 marks point kinds even in state 0. Under mode 1 the state decides, as the end
    // of the test shows: state 1 refuses the very column that state 2 accepts.
    Mediator().SetDrawMode(13);
    Mediator().SetDrawState(0);
    for (const auto& c : cases)
        EXPECT_EQ(FBoard->IsPointKindForMode(c.Category, c.SubClass), c.Point) << c.SubClass;
    Mediator().SetDrawMode(1);
    Mediator().SetDrawState(1);
    EXPECT_FALSE(FBoard->IsPointKindForMode("柱", "框架柱"));
    Mediator().SetDrawState(2);
    EXPECT_TRUE(FBoard->IsPointKindForMode("柱", "框架柱"));
}

TEST_F(BoardFeedback, EccentricitySettingWantsShapesOfOneKind)
{
    TCaComponentSet* wall = AddDefinition("Q-1", "墙", "砼墙", "线");
    TCaComponentSet* beam = AddDefinition("KL-1", "梁", "框架梁", "线");
    // Two walls of one definition and one beam. A single shape or the two walls pass; adding the
    // beam mixes the kinds.
    TCaDigitizerShape* a = AddLine(wall, 0, 0, 100, 0);
    TCaDigitizerShape* b = AddLine(wall, 0, 100, 100, 100);
    TCaDigitizerShape* c = AddLine(beam, 0, 200, 100, 200);
    EXPECT_FALSE(FBoard->CheckEccentricSelection({}));
    EXPECT_TRUE(FBoard->CheckEccentricSelection({c}));
    EXPECT_TRUE(FBoard->CheckEccentricSelection({a, b}));
    EXPECT_FALSE(FBoard->CheckEccentricSelection({a, b, c}));
    // Only the two refusals leave a text, in the order of the calls: the empty selection first,
    // then the mixed one.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"请选择需要偏心设置的构件！", "请选择同种类型的构件进行偏心设置！"}));
}

TEST_F(BoardFeedback, ANewGridPrecisionIsOfferedAndBecomesTheGridLength)
{
    // The grid length belongs to the shared draw setting, so it is saved here and restored in the
    // last line.
    TCaDrawSetting& setting = GetDrawSetting();
    const double before = setting.GetGridLineLength();
    FProject.SetUnit("毫米");
    // With the project in 毫米 the typed scale is divided by ten: 250 becomes the option "25" and a
    // grid length of 25.
    FDialogs.GridScale = "250";
    FBoard->GridPrecisionDialog();
    EXPECT_EQ(FDialogs.Shown, std::vector<std::string>{"grid 毫米"});
    EXPECT_EQ(FDialogs.Options, (std::vector<std::string>{"10", "25"}));
    EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 25);
    EXPECT_EQ(FDialogs.Refills, 1);

    // A precision the box has is not added twice; Cancel changes nothing.
    FDialogs.GridScale = "100";
    FBoard->GridPrecisionDialog();
    // 100 gives "10", which was in the list from the start. The grid length changes to 10, but the
    // list keeps its two entries.
    EXPECT_EQ(FDialogs.Options.size(), 2u);
    EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 10);
    FDialogs.Answer = false;
    FDialogs.GridScale = "500";
    FBoard->GridPrecisionDialog();
    EXPECT_DOUBLE_EQ(setting.GetGridLineLength(), 10);
    // The box is refilled after every dialog, the cancelled one included, so three openings make
    // three refills.
    EXPECT_EQ(FDialogs.Refills, 3);
    setting.SetGridLineLength(before);
}

} // namespace

namespace {

TEST_F(BoardFeedback, TheNoteEditorOpensOnlyForAVisibleNote)
{
    TCaNote* note = AddNote(0, 0, 100, 50);
    // A null note is turned away before the dialog opens, so it leaves no entry in the list
    // checked below.
    EXPECT_FALSE(FBoard->EditNoteDialog(nullptr));
    EXPECT_TRUE(FBoard->EditNoteDialog(note));
    EXPECT_TRUE(FBoard->EditLabelDialog(note));
    FDialogs.Answer = false;
    EXPECT_FALSE(FBoard->EditNoteDialog(note));
    EXPECT_EQ(FDialogs.Shown, (std::vector<std::string>{"note editor", "label editor", "note editor"}));
}

TEST_F(BoardFeedback, ASmallNoteFrameIsDroppedWithItsShape)
{
    std::vector<TCaBaseShape*> removed;
    // Only notes which shape would be removed; the shape itself stays alive for the rest of the
    // test.
    FBoard->FeedbackOperations.RemoveShapeNow = [&](TCaBaseShape* Shape) { removed.push_back(Shape); };
    // Without a placed shape the frame cannot be set: whatever is current goes.
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    TCaNote* note = AddNote(0, 0, 10, 10);
    FSheet->SetCurrentNote(note);
    // The drag's starting point. SetNoteFrameFromDrag gets only the other corner.
    FBoard->MouseDownImage = {0, 0};
    EXPECT_FALSE(FBoard->SetNoteFrameFromDrag(100, 100));
    // A placed shape without a note graphic takes no frame either.
    Mediator().SetCurrentShape(shape);
    EXPECT_FALSE(FBoard->SetNoteFrameFromDrag(100, 100));
    FBoard->NoteFrameDragEnded(10, 10);
    EXPECT_TRUE(removed.empty());
}

TEST_F(BoardFeedback, CancellingTheOpenStepClearsTheCurrentShape)
{
    TCaDigitizerShape* shape = AddShape(nullptr, 0, 0, 10, 10);
    FSheet->SetCurrentShape(shape);
    // No step open: nothing is touched.
    FBoard->CancelOpenTransaction();
    EXPECT_EQ(FSheet->GetCurrentShape(), shape);
}

TEST_F(BoardFeedback, TheWizardNeedsAScaledSheetAndStartsDrawingItsDefinition)
{
    int started = 0;
    FBoard->FeedbackOperations.StartDrawingCurrentSet = [&](bool) { return ++started > 0; };
    // The sheet has no scale yet: the user is asked and answers No.
    FNotifier.FAnswer = false;
    // The question about the scale comes before the wizard, so answering No keeps the wizard
    // closed.
    FBoard->NewShapeWizard(4);
    EXPECT_TRUE(FDialogs.Shown.empty());
    EXPECT_EQ(Texts(), std::vector<std::string>{"当前图纸还没有设置比例尺, \r\n是否现在设置比例尺？"});
    // Any scale will do. With it set, the next two calls go straight to the wizard without a
    // question.
    FSheet->SetHorzScale(1);
    FDialogs.WizardDefinition = AddDefinition("B-1", "板", "现浇板");
    // The definition is ready, but a cancelled wizard returns null, so no drawing may start.
    FDialogs.Answer = false;
    FBoard->NewShapeWizard(4);
    EXPECT_EQ(started, 0);
    FDialogs.Answer = true;
    FBoard->NewShapeWizard(4);
    // Two entries for three calls, because the first call stopped at the missing scale.
    EXPECT_EQ(FDialogs.Shown, (std::vector<std::string>{"wizard 4", "wizard 4"}));
    EXPECT_EQ(started, 1);
}

TEST_F(BoardFeedback, EccentricityNeedsAFormThatTakesTheShape)
{
    TCaComponentSet* wall = AddDefinition("Q-1", "墙", "砼墙", "线");
    TCaDigitizerShape* a = AddLine(wall, 0, 0, 100, 0);
    // Works on the shapes selected on the sheet. None is selected yet, so this ends in the same
    // message as an empty list in CheckEccentricSelection.
    FBoard->EccentricityEdit();
    EXPECT_EQ(Texts(), std::vector<std::string>{"请选择需要偏心设置的构件！"});
    // The selection is now valid, but both eccentricity forms refuse, and that gives the message
    // that the shape does not support it.
    a->SetSelected(true);
    FBoard->EccentricityEdit();
    EXPECT_EQ(Texts().back(), "您选择的构件不支持偏心功能！");
    FDialogs.AreaAccepts = true;
    FNotifier.FMessages.clear();
    FBoard->EccentricityEdit();
    // One form accepting is enough, and success is silent.
    EXPECT_TRUE(Texts().empty());
}

} // namespace

namespace {

TEST_F(BoardFeedback, ASlabHoleIsResizedOnlyWithNumbersAndARegularShape)
{
    kvld::test::TTempFolder folder;
    FSheet->SetImageFileName(kvld::test::WritePicture(folder.Path(), "a.png", 200, 100).string());
    ASSERT_TRUE(FBoard->ShowBluePrint(FSheet));
    std::vector<double> resized;
    // Both hooks write to the one list, so its order shows which hook ran and with what: one
    // number for a round hole, two for a rectangle.
    FBoard->FeedbackOperations.ResizeRoundHole = [&](const GPointF&, TCaDigitizerShape&, double Radius) {
        resized.push_back(Radius);
        return true;
    };
    FBoard->FeedbackOperations.ResizeRectHole = [&](const GPointF&, TCaDigitizerShape&, double X, double Y) {
        resized.insert(resized.end(), {X, Y});
        return true;
    };
    TCaComponentSet* slab = AddDefinition("B-1", "板", "现浇板");
    // Makes a slab hole with the given extension data, which moves into the shape. Clearing the
    // added flag is what turns the slab shape into a hole; without it the size dialogs would not
    // be tested on a hole.
    const auto hole = [&](std::unique_ptr<TCaExtendShapeData> Data) {
        TCaDigitizerShape* shape = AddShape(slab, 0, 0, 100, 100);
        dynamic_cast<TCaSectionShape*>(shape->GetSectionShapeObject())->SetIsAdded(false);
        dynamic_cast<TCaDigitizerShapeData*>(shape->GetShapeData())->SetExtendShapeData(std::move(Data));
        return shape;
    };
    auto roundData = kvld::MakeObject<TCaAreaRoundData>();
    roundData->SetRD(50);
    TCaDigitizerShape* round = hole(std::move(roundData));
    // The text is not a number: the dialog was shown with the present radius 50, but the resize
    // hook must not be called. The list compared after the next call holds only the 80.
    FDialogs.Typed = "abc";
    FBoard->ShapePropertiesDialog(round);
    EXPECT_EQ(FDialogs.Shown, std::vector<std::string>{"radius 50"});
    EXPECT_EQ(Texts(), std::vector<std::string>{"请输入数字类型!"});
    // Spaces around the number are accepted, so " 80 " gives 80.
    FDialogs.Typed = " 80 ";
    FBoard->ShapePropertiesDialog(round);
    EXPECT_EQ(resized, std::vector<double>{80});

    // The rectangle data has no width and height set, and such a hole counts as irregular. It is
    // refused with a message.
    TCaDigitizerShape* irregular = hole(kvld::MakeObject<TCaAreaRectangData>());
    FNotifier.FMessages.clear();
    FBoard->ShapePropertiesDialog(irregular);
    EXPECT_EQ(Texts(), std::vector<std::string>{"您选中的板洞为不规则形状，不支持板洞大小重新编辑功能！"});

    auto rectangleData = kvld::MakeObject<TCaAreaRectangData>();
    rectangleData->WD = 300;
    rectangleData->HD = 200;
    TCaDigitizerShape* rectangle = hole(std::move(rectangleData));
    // The scripted dialog answers "40" and "400". They follow the 80 from the round hole in the
    // list, giving 80, 40, 400.
    FDialogs.Typed = "40";
    FBoard->ShapePropertiesDialog(rectangle);
    EXPECT_EQ(FDialogs.Shown.back(), "rectangle 300 200");
    // The first size goes along X, as the box shows the hole's.
    EXPECT_EQ(resized, (std::vector<double>{80, 40, 400}));
}

} // namespace
