/*
 * Lays negative bars on beam spans and slab edges in one run. DoStart sets the texts and section
 * class by the current definition, ReadOptions turns the dialog's values into accepted kinds and
 * filters, and DoExecute hands RunGeneration a pass that works on one sheet and one definition.
 * The pass goes through PlaceOnCandidates, PlaceOnSegment and CreateBarAt, which share the current
 * segment in FSegment and report through FPlaced. FOverlapTold lasts for the whole run, so the
 * overlap message appears at most once in it.
 */
#include "BusiModel/Commands/SlabSteel/unCaDisposeBoardBearingSteelByAutoCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeBoardBearingSteelByAutoCommand, TCaBaseAutoDispositionCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardBearingSteelByAutoCommand>, {})

namespace kvld {

namespace {

// The static inside the function is built on first use, so a dialog can be installed during
// start-up whatever the order in which other static objects are built.
TAutoBoardBearingSteelDialog& SettingsDialog()
{
    static TAutoBoardBearingSteelDialog dialog;
    return dialog;
}

} // namespace

bool TAutoBoardBearingSteelSettings::CheckLength(std::string_view Text, std::string& Message)
{
    int value = 0;
    // Both limits are allowed: 0 and 200000 pass, -1 and 200001 do not. Message is written only on
    // failure.
    if (TryStrToInt(std::string(Text), value) && value >= 0 && value <= 200000)
        return true;
    Message = "布筋线长度范围必须是[0~200000]内的整数！";
    return false;
}

void SetAutoBoardBearingSteelDialog(TAutoBoardBearingSteelDialog Dialog) { SettingsDialog() = std::move(Dialog); }

} // namespace kvld

namespace {

using TCommand = TCaDisposeBoardBearingSteelByAutoCommand;

constexpr const char* kOverlap = "布置的负筋构件与已存在负筋重叠，不能布置！";
// This list serves twice: it decides which shapes are accepted with the beam option and which are
// cut into spans in PlaceOnCandidates. A kind added here takes part in both.
constexpr const char* kBeamKinds[] = {"屋面框架梁", "非框架梁", "框架梁", "基础梁"};

bool IsBeamKind(const std::string& SubClass)
{
    return std::find(std::begin(kBeamKinds), std::end(kBeamKinds), SubClass) != std::end(kBeamKinds);
}

// Text that is not a number gives 0, so the bar gets no length on that side.
double LabelNumber(const std::string& Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) ? value : 0;
}

// The progress form stands for the whole run and goes on every way out.
class TBarProgress {
public:
    TBarProgress()
    {
        ShowProgress("正在自动生成负筋信息，请稍候....", false, true);
        SetProgressMax(5);
        StepProgress(1);
    }
    ~TBarProgress() { HideProgress(true); }
    // A copy would hide the form a second time when it is destroyed.
    TBarProgress(const TBarProgress&) = delete;
    TBarProgress& operator=(const TBarProgress&) = delete;
};

// The section steel values of the current definition carried over to a
// sheet's own definition of the same kind.
void CopySteelParams(TCaComponentSet& From, TCaComponentSet& To)
{
    auto* source = dynamic_cast<ICaSectionSteelParams*>(From.GetParameterizeShape());
    auto* target = dynamic_cast<ICaSectionSteelParams*>(To.GetParameterizeShape());
    TCaCompSteelParamList* values = source ? source->GetSectionSteelParams() : nullptr;
    TCaCompSteelParamList* into = target ? target->GetSectionSteelParams() : nullptr;
    // Nothing is copied when either definition lacks section steel values. The last test keeps a
    // list from being assigned to itself when the sheet's definition is the current one.
    if (values && into && values != into)
        into->AssignInPlace(values);
}

} // namespace

// FForm works on FSettings, so FSettings must stay declared before it in the class: members are
// constructed in the order of their declaration.
TCommand::TCaDisposeBoardBearingSteelByAutoCommand() : FForm(kvld::SettingsDialog(), FSettings)
{
    FSettingsForm = &FForm;
}

TCommand::~TCaDisposeBoardBearingSteelByAutoCommand() = default;

const kvld::TClassInfo* TCommand::GetPointClass() { return &TCaDigitizerPoint::StaticClassInfo(); }

bool TCommand::AcceptsShape(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    if (!shape || !shape->GetShapeGraphic())
        return false;
    const std::string subClass = shape->GetCompSubClass();
    return std::find(FAcceptedSubClasses.begin(), FAcceptedSubClasses.end(), subClass) != FAcceptedSubClasses.end();
}

bool TCommand::RunsWithoutSelection() { return FSettings.CurBluePrint || FSettings.AllFloor; }

bool TCommand::DoStart()
{
    FOverlapTold = false;
    FLeftButtonDown = false;
    TCaImageMediator* mediator = GetMediator();
    TCaComponentSet* current = mediator ? mediator->GetCurrentComponentSet() : nullptr;
    FAutoSubClass = current ? current->GetCompSubClass() : std::string();
    FSettings.Caption = "自动布置" + FAutoSubClass;
    // Only "板负筋" selects the slab variant; every other sub-class takes the raft section class and
    // text.
    const bool raft = FAutoSubClass != "板负筋";
    FSectionShapeClass = raft ? "TCaRaftBoardCompBearingSteelParameterizeShape" : "TCaBoardCompBearingSteelParameterizeShape";
    FSettings.ByBoardText = raft ? "按筏板边布置" : "按板边布置";
    if (TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    return TCaBaseAutoDispositionCommand::DoStart();
}

bool TCommand::ReadOptions()
{
    // The list is rebuilt from scratch so that kinds from earlier settings do not remain. With
    // neither option ticked it stays empty and AcceptsShape refuses every shape.
    FAcceptedSubClasses.clear();
    if (FSettings.ByGirder)
        FAcceptedSubClasses.insert(FAcceptedSubClasses.end(), std::begin(kBeamKinds), std::end(kBeamKinds));
    if (FSettings.ByBoard)
        FAcceptedSubClasses.push_back(FAutoSubClass == "板负筋" ? "现浇板" : "筏板");
    FRepeat = FSettings.Repeat;
    // A length that cannot be read becomes 0, and the filter then drops only segments without any
    // length.
    FLengthLimit = kvld::StrToFloatDef(FSettings.Length, 0);
    FLengthFilter = FSettings.LengthFilter;
    return RunsWithoutSelection();
}

void TCommand::GetHint(std::string& Hint) { Hint = "按鼠标左键点选或框选需要布置负筋的范围,右键确定或者ESC取消"; }

void TCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        TCaBaseAutoDispositionCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
        return;
    }
    // A right release counts only at the remembered press position; after the mouse has moved it
    // neither lays bars nor ends the command.
    if (X != FPressX || Y != FPressY)
        return;
    if (!FSelectedShapes.empty()) {
        Execute();
        // The points are cleared after the run so that the next selection starts empty.
        GetPoints().Clear();
    } else if (GetPoints().GetCount() == 0) {
        kvld::FinishSlabCommand(*this, GetMediator());
    }
}

bool TCommand::DoFinish()
{
    const bool finished = TCaBaseAutoDispositionCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator()) {
        mediator->ClearSnapPoint();
        if (TCaBluePrint* sheet = mediator->GetBluePrint())
            sheet->UnselectAllShapes();
    }
    return finished;
}

bool TCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!project || !mediator->GetBluePrint())
        return true;
    {
        // The inner block ends the progress form's life before the views are updated and the
        // command is reset.
        TBarProgress progress;
        TCaComponentSet* current = mediator->GetCurrentComponentSet();
        const auto pass = [&](TCaBluePrint& Sheet, TCaComponentSet& Set, bool Picked) {
            // PlaceOnSegment only ever sets this flag to true, so it must be cleared for each
            // sheet or a later sheet would report the bars of an earlier one.
            FPlaced = false;
            // In a run over all sheets the target may be another definition than the current one,
            // so the current steel values are carried over before its labels are read. For picked
            // shapes the definition is used as it is.
            if (FSettings.AllFloor && current && !Picked)
                CopySteelParams(*current, Set);
            const std::vector<TCaDigitizerShape*> shapes = Picked ? FSelectedShapes : VisibleAcceptedShapes(Sheet);
            PlaceOnCandidates(Sheet, Set, shapes);
            Set.SetCurCommandName("");
            Sheet.UnselectAllShapes();
            return FPlaced;
        };
        // The first run serves a picked selection or the option for all sheets, the second the
        // option for the current sheet. With both options on, both take place, and without the
        // repeat option the second skips segments that already carry a bar.
        if (!RunsWithoutSelection() || FSettings.AllFloor)
            RunGeneration(true, pass);
        if (RunsWithoutSelection() && FSettings.CurBluePrint)
            RunGeneration(false, pass);
        // The shapes must be unselected before the list is emptied, since the list is what leads
        // to them here.
        for (TCaDigitizerShape* shape : FSelectedShapes)
            shape->SetSelected(false);
    }
    FSelectedShapes.clear();
    if (FSettings.AllFloor)
        if (TCaBluePrintList* sheets = project->GetBluePrintList())
            sheets->UnselectAllShapes();
    mediator->UpdateProjectViews();
    Reset();
    FOverlapTold = false;
    return true;
}

bool TCommand::PlaceOnCandidates(TCaBluePrint& Sheet, TCaComponentSet& Set,
                                 const std::vector<TCaDigitizerShape*>& Shapes)
{
    for (TCaDigitizerShape* shape : Shapes) {
        const std::string subClass = shape->GetCompSubClass();
        std::vector<GLineSeg> segments;
        if (IsBeamKind(subClass))
            segments = TCaDisposeByGirderCommand::Spans(*shape);
        else if (subClass == "现浇板" || subClass == "筏板")
            segments = TCaDisposeByBoardCommand::Edges(*shape);
        for (const GLineSeg& segment : segments) {
            // A fixed direction makes the result independent of how the beam or slab was drawn:
            // the start decides where repeated bars gather, and the segment is passed on in this
            // direction when the legs are laid out.
            const GLineSeg ordered = SortSegmentEnds(segment);
            const double length = std::hypot(ordered.P1.X - ordered.P0.X, ordered.P1.Y - ordered.P0.Y);
            // The limit itself is excluded: with 150, a segment of exactly 150 is skipped and one
            // of 151 gets a bar.
            if (FLengthFilter && length <= FLengthLimit)
                continue;
            PlaceOnSegment(Sheet, Set, ordered);
        }
    }
    return FPlaced;
}

GLineSeg TCommand::SortSegmentEnds(const GLineSeg& Segment)
{
    const GPointF& a = Segment.P0;
    const GPointF& b = Segment.P1;
    // The 0.1 margin keeps a nearly vertical segment from being ordered by a tiny difference in X.
    // (500, 0)-(0, 0) becomes (0, 0)-(500, 0), and (0, 0)-(0, 300) becomes (0, 300)-(0, 0).
    const bool swap = std::fabs(a.X - b.X) <= 0.1 ? b.Y > a.Y : b.X < a.X;
    return swap ? GLineSeg{b, a} : Segment;
}

std::optional<GPointF> TCommand::NextBarPoint(const GLineSeg& Segment, int Count, const GLineSeg& FirstBar)
{
    if (Count <= 0)
        return GPointF{(Segment.P0.X + Segment.P1.X) / 2, (Segment.P0.Y + Segment.P1.Y) / 2};
    const GPointF& s = FirstBar.P0;
    GPointF m{(FirstBar.P0.X + FirstBar.P1.X) / 2, (FirstBar.P0.Y + FirstBar.P1.Y) / 2};
    // Each bar already there halves the distance to the start once more. For a first bar laid from
    // 0 to 4000 the middle is 2000, so one bar gives 1000 and two give 500; with seven the
    // distance is 15.625, below 20, and no place is left.
    for (int i = 0; i < Count; ++i)
        m = {(s.X + m.X) / 2, (s.Y + m.Y) / 2};
    if (std::hypot(m.X - s.X, m.Y - s.Y) < 20)
        return std::nullopt;
    return m;
}

void TCommand::PlaceOnSegment(TCaBluePrint& Sheet, TCaComponentSet& Set, const GLineSeg& Segment)
{
    FSegment = Segment;
    const std::vector<TCaDigitizerShape*> there = kvld::NegativeBarsOnSupport(Sheet, Set.GetCompSubClass(), Segment);
    if (!there.empty() && !FRepeat)
        return;
    GLineSeg first;
    if (!there.empty()) {
        TCaPointList* points = there.front()->GetPointList();
        // The line is taken from the first bar's own points and not from Segment, so later bars
        // are spaced along the support that bar was laid on.
        first = {{points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY()},
                 {points->GetLast()->GetX(), points->GetLast()->GetY()}};
    }
    const std::optional<GPointF> at = NextBarPoint(Segment, static_cast<int>(there.size()), first);
    if (!at) {
        if (!FOverlapTold)
            kvld::ShowInformation(kOverlap);
        FOverlapTold = true;
        // Only this segment is given up; the caller goes on with the next one.
        return;
    }
    FPlaced = true;
    CreateBarAt(Sheet, Set, *at);
}

void TCommand::CreateBarAt(TCaBluePrint& Sheet, TCaComponentSet& Set, const GPointF& At)
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!project)
        return;
    project->GetComponentSetList()->SetCurrentComponentSet(&Set);
    // The leg lengths come from the label texts of the definition being placed, so steel values
    // must be copied into it before this point.
    const double left = LabelNumber(kvld::SetSteelText(Set, "左标注"));
    const double right = LabelNumber(kvld::SetSteelText(Set, "右标注"));
    std::string idPath;
    if (!mediator->StartDrawComponentOfSet(idPath, &Set, &Sheet))
        return;
    // The drawing just started leaves its new shape as the mediator's current shape, so it can be
    // fetched only after StartDrawComponentOfSet succeeds.
    auto* bar = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!bar)
        return;
    GPointF leftEnd, rightEnd;
    // At lies on the segment and serves as the bar's foot, from which the two legs are measured.
    kvld::NegativeBarEnds(FSegment, At, left, right, false, leftEnd, rightEnd);
    kvld::LayNegativeBar(*mediator, *bar, FSegment, leftEnd, rightEnd);
}
