// The recognised span widths and edge offsets written into the spans of a
// placed beam, and in-situ size texts (width x height) into the section of
// the span they stand by, on every instance of the definition alike.
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>
#include <cmath>
#include <variant>

namespace {

// Differences up to and including the tolerance are ignored: a span drawn 300 wide stays at a
// recognised 305 and is rewritten at 306.
constexpr double kWidthTolerance = 5;
// An offset of 150 stays when 152 is recognised and is replaced at 153.
constexpr double kOffsetTolerance = 2;
constexpr double kOnSpanPrecision = 1;
// The notice of a section shape's changed size.
constexpr int kSizeChanged = 1;

// Null for a null shape or one that is no list shape, which turns SetSize into a no-op and makes
// SizeParam return an empty text.
TCaParameterizeShapeParamList* SizeParams(TCaBaseParameterizeShape* Shape)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape);
    return section ? section->GetShapeParamList() : nullptr;
}

std::string SizeParam(TCaBaseParameterizeShape* Shape, const char* Code)
{
    std::string text;
    if (TCaParameterizeShapeParamList* params = SizeParams(Shape))
        params->GetParamExprByCode(Code, text);
    return text;
}

void SetSize(TCaBaseParameterizeShape* Shape, const char* Code, std::string_view Text)
{
    if (TCaParameterizeShapeParamList* params = SizeParams(Shape))
        params->SetParamExprByCode(Code, Text);
}

// The feet of one segment's ends on the other's line lie on that segment.
bool FeetOnSegment(const GLineSeg& Ends, const GLineSeg& On)
{
    // Both feet must fall on the segment. With On running from 0 to 6000, ends at 1000 and 5000
    // pass, while 1000 and 7000 fail by the second foot. How far apart the two lines lie is not
    // tested.
    return IsPointOnSegment(On, GetPerpendicularFoot(Ends.P0, On), kOnSpanPrecision, kOnSpanPrecision) &&
           IsPointOnSegment(On, GetPerpendicularFoot(Ends.P1, On), kOnSpanPrecision, kOnSpanPrecision);
}

const kvld::girder::TCaGirderSpanObject* MatchingSpan(const kvld::girder::TCaGirderObject& Girder,
                                                       const GLineSeg& Line)
{
    // Tried both ways round, so either segment may be the longer one. For a drawn span from 0 to
    // 6000, a recognised axis from 0 to 5800 passes the first test and one from 0 to 6200 the
    // second. The first matching span in the beam's order is taken.
    for (const auto& span : Girder.Spans)
        if (span && (FeetOnSegment(span->Axis(), Line) || FeetOnSegment(Line, span->Axis())))
            return span.get();
    return nullptr;
}

// The span at Index of the current floor of an instance's plan shape.
TCaPrjCompSpan* SpanOfInstance(TCaBluePrintComponent& Instance, int Index)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Instance.GetAddedDigitizerShape());
    TCaPrjCompSpanList* spans = shape ? shape->GetCurrentFloorSpanList() : nullptr;
    // Only the upper bound is tested; the caller passes an index of 0 or more.
    return spans && Index < spans->GetCount() ? spans->GetSpan(Index) : nullptr;
}

} // namespace

// Reads "300x500" as width 300 and height 500, and "300X500/700" as width 300, height 500 and
// height text "500/700". Size is filled only after the last check, so a false result leaves it
// untouched.
bool TCaGirderDistinguishCommand::ParseSpanSizeText(std::string_view Text, TSpanSize& Size)
{
    // A small x anywhere is taken before a capital one, even if the capital stands further left.
    std::size_t at = Text.find('x');
    if (at == std::string_view::npos)
        at = Text.find('X');
    if (at == std::string_view::npos)
        return false;
    const std::string_view bText = TrimText(Text.substr(0, at));
    const std::string_view hText = TrimText(Text.substr(at + 1));
    std::int32_t width = 0;
    // A zero width is refused like an unreadable one.
    if (!kvld::TryStrToInt(bText, width) || width == 0)
        return false;
    std::int32_t height = 0;
    if (hText.find('/') == std::string_view::npos) {
        if (!kvld::TryStrToInt(hText, height))
            return false;
    } else {
        // The leading digits: 500/700 counts as 500.
        std::size_t digits = 0;
        while (digits < hText.size() && std::isdigit(static_cast<unsigned char>(hText[digits])))
            ++digits;
        // A text such as "300x/700" has no digits before the slash and is refused.
        if (digits == 0 || !kvld::TryStrToInt(hText.substr(0, digits), height))
            return false;
    }
    if (height == 0)
        return false;
    Size.Width = width;
    Size.Height = height;
    // Kept as written, slash included, for the section of the placed beam.
    Size.HeightText = std::string(hText);
    return true;
}

// Starts from the plan shape named by ShapeID and gives up without a change if the shape, its
// placed component or its span list is not there. Widths and offsets are handled span by span, the
// size texts after all of them.
void TCaGirderDistinguishCommand::ApplySpanSections(const kvld::girder::TCaGirderObject& Girder)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (Girder.ShapeID.empty() || !sheet)
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(sheet->GetShapeList()->FindByIDText(Girder.ShapeID));
    auto* placed = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
    TCaPrjCompSpanList* spans = shape ? shape->GetCurrentFloorSpanList() : nullptr;
    if (!placed || !spans)
        return;
    for (int i = 0; i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        auto* component = span ? dynamic_cast<TCaComponent*>(span->GetSpanComponent()) : nullptr;
        if (!component)
            continue;
        GLineSeg line;
        // The span's own line is the only link to the recognised spans; the numbers of the two
        // lists need not agree. It is read before this turn writes a new offset.
        span->GetOffsetSpanLine(line);
        const kvld::girder::TCaGirderSpanObject* matched = MatchingSpan(Girder, line);
        if (!matched)
            continue;
        // The comparison is with the width the span is drawn at, not with the section's "b".
        if (TCaBaseParameterizeShape* section = component->GetParameterizeShape();
            section && std::abs(span->GetLineWidth() - matched->Width) > kWidthTolerance) {
            SetSize(section, "b", kvld::FloatToStr(matched->Width));
            // Sent once "b" holds the new width and before the section is calculated.
            SendChangeNotify(section, cdUpward, kSizeChanged);
            section->Calculate();
            // The beam was drawn along its recognised centre line: that line
            // stays its centre at the new width, not half the old width off
            // one edge.
            if (section == placed->GetParameterizeShape())
                if (auto* band = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()))
                    band->SetExtendDataPX(matched->Width / 2);
            // Built from the section's parameters after "b" was replaced, for example "300mm X
            // 600mm"; the height is the one the section already had.
            if (TCaCompParamList* params = component->GetParamList(); params && params->FindParamByCode("截面尺寸"))
                params->SetParamExprByCode("截面尺寸",
                                           SizeParam(section, "b") + "mm X " + SizeParam(section, "h") + "mm");
        }
        // Spans along the axis keep half their width to its side; offset
        // spans their edge offset.
        const double offset = matched->HalfWidth != 0 ? matched->HalfWidth : matched->Width / 2;
        // With Width 300 and HalfWidth 0 the offset is 150; with HalfWidth 100 it is 100.
        if (std::abs(span->GetSpanOffSetValue() - offset) > kOffsetTolerance) {
            span->SetSpanOffSetValue(offset);
            placed->SetISOS(true);
        }
    }
    // Has to follow the loop: it asks the placed component for GetISOS, which the loop may just
    // have set, and writes the drawn width only if that is true.
    ApplySpanSizeTexts(Girder.Labels, *shape);
}

// Each text that reads as a size goes to the span nearest to it. That span's position in the list
// then addresses the section in the placed beam's shape list and in those of the other instances.
void TCaGirderDistinguishCommand::ApplySpanSizeTexts(const std::vector<kvld::girder::TGirderLabel>& Labels,
                                                     TCaDigitizerShape& Shape)
{
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
    auto* set = dynamic_cast<TCaComponentSet*>(Shape.GetComponentSetObj());
    // A single span keeps the section of its definition.
    if (Labels.empty() || !spans || spans->GetCount() == 1 || !placed || !set)
        return;
    TCaSpanParameterizeShapeList* own = placed->GetSpanShapeList();
    for (const kvld::girder::TGirderLabel& label : Labels) {
        // A label may hold something other than an entity handle; such labels, handles without an
        // entity and entities that are no text are passed over.
        const auto* handle = std::get_if<kvld::cad::TCadEntityHandle>(&label);
        const kvld::cad::TCadEntity* text = handle ? FEngine->Entity(*handle) : nullptr;
        TSpanSize size;
        if (!text || text->Kind != kvld::cad::TCadEntityKind::Text || !ParseSpanSizeText(text->Text, size))
            continue;
        TCaPrjCompSpan* span = FindNearestSpan(text->Extents, Shape);
        int index = -1;
        // The span pointer belongs to this shape only, so it is turned into an index that also
        // fits the shape lists.
        for (int i = 0; span && i < spans->GetCount(); ++i)
            if (spans->GetSpan(i) == span)
                index = i;
        // The index stays -1 when no span was near or the one found is not in the current floor's
        // list.
        if (index < 0 || !own)
            continue;
        const std::string width = std::to_string(size.Width);
        const std::string height = std::to_string(size.Height);
        // Two texts nearest to the same span write the same section, and the later one stands.
        TCaBaseParameterizeShape* section = own->GetShape(index);
        SetSize(section, "h", size.HeightText.find('/') == std::string::npos ? height : size.HeightText);
        SetSize(section, "b", width);
        if (placed->GetISOS())
            span->SetLineWidthOnAllFloors(false, size.Width);
        for (int k = 0; k < set->GetInstanceCount(); ++k) {
            auto* other = dynamic_cast<TCaBluePrintComponent*>(set->GetInstance(k));
            // The placed beam was handled above and is left out here.
            TCaSpanParameterizeShapeList* shapes = other && other != placed ? other->GetSpanShapeList() : nullptr;
            // The index means the same span only if both lists are equally long, so an instance
            // with four span shapes takes nothing from a beam with three.
            if (!shapes || shapes->GetCount() != own->GetCount())
                continue;
            SetSize(shapes->GetShape(index), "h", height);
            SetSize(shapes->GetShape(index), "b", width);
            if (other->GetISOS())
                if (TCaPrjCompSpan* same = SpanOfInstance(*other, index))
                    same->SetLineWidthOnAllFloors(false, size.Width);
        }
    }
}
