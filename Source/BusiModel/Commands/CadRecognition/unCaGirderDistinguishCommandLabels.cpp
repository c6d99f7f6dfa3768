// What the CAD labels say, written into the girder labels of placed beams:
// the lines of a collective label into the collective girder label, each
// in-situ text into the label of the span it stands by.
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <cmath>
#include <variant>

namespace {

using kvld::cad::TCadBox;

// These names are keys: TopTextField returns one of them and SetStepText picks the setter by it. A
// key without a branch in SetStepText would have its text dropped without a message.
constexpr const char* kHoopSteel = "HoopSteel";
constexpr const char* kSideSteel = "SideSteel";
constexpr const char* kErectionSteel = "ErectionSteel";
constexpr const char* kLeftBearingSteel = "LeftBearingSteel";
constexpr const char* kRightBearingSteel = "RightBearingSteel";
// A support text stands this much nearer to its end than to the other.
constexpr double kBearingMargin = 100;

// Whether C stands at a 1-based position of 2 or later.
bool AtTwoOrLater(std::string_view Text, char C)
{
    // Only the first occurrence counts. In "A8@100(2)" the "@" is at index 2, so the text
    // qualifies; a text that starts with C fails even if C comes again later.
    const std::size_t at = Text.find(C);
    return at != std::string_view::npos && at >= 1;
}

bool Holds(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// The search resumes behind the inserted text, so a replacement that itself contains From isn't
// replaced again. From must not be empty, or the loop would match at every step and never end.
void ReplaceAll(std::string& Text, std::string_view From, std::string_view To)
{
    for (std::size_t at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
}

using kvld::cad::BoxCentre;

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// Both end points must exist; FindNearestSpan and SpanLableOf check them before a span gets here.
GLineSeg SpanLine(const TCaPrjCompSpan& Span)
{
    return {Span.GetStartPoint()->GetGPointF(), Span.GetEndPoint()->GetGPointF()};
}

} // namespace

// The sorting methods look for plain ";" and ")" and for capital "G" and "N", so a raw text has to
// pass through here first: "g4c12（2）" becomes "G4C12(2)".
std::string TCaGirderDistinguishCommand::NormalizeLabelText(std::string_view Text)
{
    std::string text = kvld::UpperCase(Text);
    ReplaceAll(text, "；", ";");
    ReplaceAll(text, "（", "(");
    ReplaceAll(text, "）", ")");
    return text;
}

// One of these marks is enough to reject a text: "300X600" falls out by its "X" and "KL1(2)" by
// its "L", while "2C25" passes. Both letter cases are listed because ApplyGirderLabels also asks
// about texts that are not normalised yet.
bool TCaGirderDistinguishCommand::IsSteelText(std::string_view Text)
{
    if (Text.empty())
        return false;
    for (std::string_view part : {"x", "X", "-", "(+", "l", "L"})
        if (Holds(Text, part))
            return false;
    return true;
}

std::string TCaGirderDistinguishCommand::ExtractLimbs(std::string_view Text)
{
    return kvld::girder::TCaDistinguishList::ExtractLimbs(std::string(Text));
}

// The caller gets only the verdict: Text is a copy and the checker's message is dropped. The
// girder kind handed over is kFrameGirder for foundation beams too.
bool TCaGirderDistinguishCommand::PassesSteelCheck(std::string_view SteelName, std::string Text) const
{
    std::string message;
    return GetParamValidCheck().CheckSteelParam("梁", kFrameGirder, SteelName, Text, message);
}

void TCaGirderDistinguishCommand::SetStepText(TCaGirderLable& Lable, const char* Field, const std::string& Text) const
{
    const std::string_view field = Field;
    if (field == kHoopSteel) {
        Lable.SetHoopSteel(Text);
        // The limbs come from the same text as the hoops, so the two fields stay in step; a hoop
        // text set without this call would leave the previous limbs standing.
        Lable.SetSteelLimbs(ExtractLimbs(Text));
    } else if (field == kSideSteel) {
        Lable.SetSideSteel(Text);
    } else if (field == kErectionSteel) {
        Lable.SetErectionSteel(Text);
    } else if (field == kLeftBearingSteel) {
        Lable.SetLeftBearingSteel(Text);
    } else if (field == kRightBearingSteel) {
        Lable.SetRightBearingSteel(Text);
    }
}

// Expects one normalised line. The first test that fits decides, so the order of the branches
// matters; a size text such as "300X600" is dropped at the start.
void TCaGirderDistinguishCommand::ApplyCollectiveText(const std::string& Text, TCaGirderLable* Lable) const
{
    if (!Lable || AtTwoOrLater(Text, 'x') || AtTwoOrLater(Text, 'X'))
        return;
    // Hoops are tested first because "A8@100/200(2)" also holds a ")" and would otherwise be
    // written as erection steel.
    if (AtTwoOrLater(Text, '@')) {
        SetStepText(*Lable, kHoopSteel, Text);
    } else if (Holds(Text, "G") || Holds(Text, "N")) {
        // A side bar text that fails the check is dropped here; it doesn't fall through to the
        // through bars.
        if (PassesSteelCheck("侧面纵筋", Text))
            Lable->SetSideSteel(Text);
    } else if (AtTwoOrLater(Text, ';')) {
        // "2C25;3C20" splits at index 4 into upper "2C25" and lower "3C20": top and down steel on
        // a frame beam, the other way round on a foundation beam. In "2C25+(2C12);3C20" the ")"
        // sends the upper part to the erection steel instead. Neither part goes through the steel
        // check.
        const std::size_t at = Text.find(';');
        const std::string upper = Text.substr(0, at);
        const std::string lower = Text.substr(at + 1);
        if (AtTwoOrLater(Text, ')'))
            Lable->SetErectionSteel(upper);
        else if (FFoundation)
            Lable->SetDownSteel(upper);
        else
            Lable->SetTopSteel(upper);
        if (FFoundation)
            Lable->SetTopSteel(lower);
        else
            Lable->SetDownSteel(lower);
    } else if (AtTwoOrLater(Text, ')')) {
        Lable->SetErectionSteel(Text);
    } else if (PassesSteelCheck("上部通长筋", Text)) {
        // The top bars are checked as through bars: the checker knows no
        // other name for them.
        if (FFoundation)
            Lable->SetDownSteel(Text);
        else
            Lable->SetTopSteel(Text);
    }
}

const char* TCaGirderDistinguishCommand::TopTextField(std::string_view Text, double A, double B, double Length)
{
    // Both ends of the text lie more than a quarter of the span from the supports, so it belongs
    // to the middle. On a span of 6000 with A 2000 and B 2500, 8000 and 10000 both exceed 6000.
    if (4 * A > Length && 4 * B > Length)
        return kErectionSteel;
    if (!Text.empty() && Text.front() == '(')
        return kErectionSteel;
    // Near a support the shorter distance names the side: A 500 and B 4000 give the left bearing
    // steel. A difference of 100 or less, as with A 1000 and B 1050, counts as centred and gives
    // erection steel.
    if (A > B)
        return A - B > kBearingMargin ? kRightBearingSteel : kErectionSteel;
    return B - A > kBearingMargin ? kLeftBearingSteel : kErectionSteel;
}

namespace {

TCaComponent* FirstFloorComponent(TCaDigitizerShape& Shape)
{
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
    return placed && placed->GetFloorComponentCount() > 0 ? placed->GetFloorComponent(0) : nullptr;
}

} // namespace

// The result is nullptr when the shape has no blueprint component or that component has no floor
// component; ApplyGirderLabels then leaves the beam's labels alone.
TCaGirderLableList* TCaGirderDistinguishCommand::GetShapeLabelList(TCaDigitizerShape& Shape)
{
    TCaComponent* floor = FirstFloorComponent(Shape);
    return floor ? floor->GetGirderLableList() : nullptr;
}

void TCaGirderDistinguishCommand::ApplyLabelsToInstances(TCaGirderLableList& List, TCaDigitizerShape& Shape)
{
    auto* set = dynamic_cast<TCaComponentSet*>(Shape.GetComponentSetObj());
    if (!set)
        return;
    // Each floor component of each instance of the definition gets the labels, so beams that share
    // a definition are labelled together.
    for (int i = 0; i < set->GetInstanceCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(set->GetInstance(i));
        for (int f = 0; instance && f < instance->GetFloorComponentCount(); ++f) {
            TCaComponent* floor = instance->GetFloorComponent(f);
            // The source list is recognised by its address and skipped, so its labels are not
            // applied to the component they come from.
            if (!floor || floor->GetGirderLableList() == &List)
                continue;
            for (int l = 0; l < List.GetCount(); ++l)
                floor->ApplyGirderLable(List.GetLable(l));
        }
    }
}

TCaPrjCompSpan* TCaGirderDistinguishCommand::FindNearestSpan(const TCadBox& Box, TCaDigitizerShape& Shape)
{
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    if (!spans || spans->GetCount() == 0)
        return nullptr;
    const GPointF centre = BoxCentre(Box);
    // The box is in drawing coordinates and the spans are in model coordinates, so the centre is
    // converted before distances are taken.
    GPointF model;
    CadToModel(centre.X, centre.Y, model.X, model.Y);
    TCaPrjCompSpan* nearest = nullptr;
    double best = 1.7e308;
    for (int i = 0; i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        if (!span || !span->GetStartPoint() || !span->GetEndPoint())
            continue;
        GPointF foot;
        // The distance is to the segment, not to its endless line: the spans of a straight beam
        // share one line and would all come out equally near. On a tie the earlier span stays,
        // because only a smaller distance replaces it.
        const double distance = GetPointSegmentDistance(model, SpanLine(*span), foot);
        if (distance < best) {
            best = distance;
            nearest = span;
        }
    }
    return nearest;
}

// A label comes back only together with a span that has both end points, and ApplyTopText relies
// on this when it builds the span line. *Span can already be set when the label lookup itself
// finds nothing.
TCaGirderLable* TCaGirderDistinguishCommand::SpanLableOf(const TCadBox& Box, TCaDigitizerShape& Shape,
                                                         TCaGirderLableList& List, TCaPrjCompSpan** Span)
{
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    if (!spans || spans->GetCount() == 0)
        return nullptr;
    TCaPrjCompSpan* span = spans->GetCount() == 1 ? spans->GetSpan(0) : FindNearestSpan(Box, Shape);
    if (!span || !span->GetStartPoint() || !span->GetEndPoint())
        return nullptr;
    // The span's number counts from 0 along the span list: the spans of a
    // recalculated beam carry item IDs of their own.
    int id = -1;
    for (int i = 0; i < spans->GetCount(); ++i)
        if (spans->GetSpan(i) == span)
            id = i;
    if (id < 0)
        return nullptr;
    if (Span)
        *Span = span;
    // Labels are numbered from 1, so the span at index 2 has the label "3".
    return List.FindBySpanNo(std::to_string(id + 1));
}

void TCaGirderDistinguishCommand::ApplyTopText(const std::string& Text, const TCadBox& Box, TCaDigitizerShape& Shape,
                                               TCaGirderLableList& List)
{
    TCaPrjCompSpan* span = nullptr;
    TCaGirderLable* lable = SpanLableOf(Box, Shape, List, &span);
    const std::string text = NormalizeLabelText(Text);
    if (!lable || !IsSteelText(text))
        return;
    if (AtTwoOrLater(text, '@')) {
        SetStepText(*lable, kHoopSteel, text);
        return;
    }
    // The return stands outside the check, so a side bar text that fails it is not taken for a
    // bearing or erection text further down.
    if (Holds(text, "G") || Holds(text, "N")) {
        if (PassesSteelCheck("侧面纵筋", text))
            lable->SetSideSteel(text);
        return;
    }
    const GLineSeg line = SpanLine(*span);
    // The corners are stored as two diagonals, 0 with 1 and 2 with 3. On a slanted span one
    // diagonal projects shorter than the other, and only the longer one shows how much of the span
    // the text covers.
    const GPointF corners[4] = {GPointF{Box.Left, Box.Top}, GPointF{Box.Right, Box.Bottom},
                                GPointF{Box.Left, Box.Bottom}, GPointF{Box.Right, Box.Top}};
    GPointF feet[4];
    for (int i = 0; i < 4; ++i) {
        GPointF model;
        CadToModel(corners[i].X, corners[i].Y, model.X, model.Y);
        feet[i] = GetPerpendicularFoot(model, line);
    }
    // The diagonal whose feet lie farther apart; the second one on a tie.
    const bool first = Distance(feet[0], feet[1]) > Distance(feet[2], feet[3]);
    GPointF u = first ? feet[0] : feet[2];
    GPointF v = first ? feet[1] : feet[3];
    // A span may run against the drawing's axes, so the feet are ordered by their distance from
    // its start: u is the near end of the text, v the far one.
    if (Distance(line.P0, v) < Distance(line.P0, u))
        std::swap(u, v);
    // On a span from 0 to 6000 with a text projected onto 400 to 1200, a is 400 and b is 4800,
    // which TopTextField turns into the left bearing steel.
    const double a = Distance(line.P0, u);
    const double b = Distance(line.P1, v);
    SetStepText(*lable, TopTextField(text, a, b, Distance(line.P0, line.P1)), text);
}

void TCaGirderDistinguishCommand::ApplyBottomText(const std::string& Text, const TCadBox& Box,
                                                  TCaDigitizerShape& Shape, TCaGirderLableList& List)
{
    // The position along the span plays no part for a bottom text, so the span itself isn't asked
    // for.
    TCaGirderLable* lable = SpanLableOf(Box, Shape, List, nullptr);
    const std::string text = NormalizeLabelText(Text);
    if (!lable || AtTwoOrLater(text, 'x') || AtTwoOrLater(text, 'X'))
        return;
    if (AtTwoOrLater(text, '@')) {
        SetStepText(*lable, kHoopSteel, text);
    } else if (Holds(text, "G") || Holds(text, "N")) {
        if (PassesSteelCheck("侧面纵筋", text))
            lable->SetSideSteel(text);
    } else if (PassesSteelCheck("下部通长筋", text)) {
        // On a foundation beam the text at the lower edge goes to the top steel, the same exchange
        // as in ApplyCollectiveText.
        if (FFoundation)
            lable->SetTopSteel(text);
        else
            lable->SetDownSteel(text);
    }
}

// Takes one text or a group, of which the first two entries are read. The first entry alone
// decides the position, and nothing is written when its entity can't be found.
void TCaGirderDistinguishCommand::ApplyInSituTexts(const std::vector<kvld::cad::TCadEntityHandle>& Texts,
                                                   const kvld::girder::TGirderSuccess& Result,
                                                   TCaGirderLableList& List)
{
    if (List.GetCount() == 0 || Texts.empty() || !Result.Shape)
        return;
    const kvld::cad::TCadEntity* first = FEngine->Entity(Texts[0]);
    if (!first)
        return;
    // With "4/2" first and "6C25" second the text becomes "6C25 4/2". When both lines or neither
    // hold a "/", only the first line is used.
    std::string text = first->Text;
    if (Texts.size() > 1) {
        // A group's two lines read as one, the one with "/" last.
        if (const kvld::cad::TCadEntity* second = FEngine->Entity(Texts[1])) {
            const bool firstSlash = Holds(first->Text, "/");
            const bool secondSlash = Holds(second->Text, "/");
            if (firstSlash && !secondSlash)
                text = second->Text + " " + first->Text;
            else if (secondSlash && !firstSlash)
                text = first->Text + " " + second->Text;
        }
    }
    const GPointF centre = BoxCentre(first->Extents);
    GPointF foot;
    // The centre is not converted here: it is compared with the recognised edges as they stand. A
    // text equally far from both edges counts as a top text.
    const double toLower = GetPointSegmentDistance(centre, {Result.LowerStart, Result.LowerEnd}, foot);
    const double toUpper = GetPointSegmentDistance(centre, {Result.UpperStart, Result.UpperEnd}, foot);
    if (toLower >= toUpper)
        ApplyTopText(text, first->Extents, *Result.Shape, List);
    else
        ApplyBottomText(text, first->Extents, *Result.Shape, List);
}

void TCaGirderDistinguishCommand::ApplyGirderLabels(kvld::girder::TGirderSuccess& Result)
{
    TCaGirderLableList* list = Result.Shape ? GetShapeLabelList(*Result.Shape) : nullptr;
    if (!list)
        return;
    // The labels follow the spans the recalculation found: the collective
    // label and one label per span.
    list->UpdateFromComponent(FirstFloorComponent(*Result.Shape));
    for (const kvld::girder::TGirderLabel& label : Result.Labels) {
        if (const auto* leader = std::get_if<kvld::girder::TDirectLine*>(&label)) {
            for (const kvld::cad::TCadEntityHandle& handle : (*leader)->LabelTexts) {
                const kvld::cad::TCadEntity* entity = FEngine->Entity(handle);
                // A missing entity gives an empty text, which IsSteelText rejects.
                const std::string text = entity ? NormalizeLabelText(entity->Text) : std::string();
                if (IsSteelText(text))
                    ApplyCollectiveText(text, list->GetCollectiveLable());
            }
        } else if (const auto* handle = std::get_if<kvld::cad::TCadEntityHandle>(&label)) {
            const kvld::cad::TCadEntity* entity = FEngine->Entity(*handle);
            // The raw text is only filtered here; ApplyTopText and ApplyBottomText normalise it
            // themselves.
            if (entity && IsSteelText(entity->Text))
                ApplyInSituTexts({*handle}, Result, *list);
        } else if (const auto* group = std::get_if<kvld::girder::TCaGroupGirderDXFText*>(&label)) {
            if (*group)
                ApplyInSituTexts((*group)->Texts, Result, *list);
        }
    }
    // This has to come after the loop, so that the other instances receive the finished labels.
    ApplyLabelsToInstances(*list, *Result.Shape);
}
