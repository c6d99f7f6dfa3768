// The in-situ label texts of a span laid out beside it on the screen.
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <array>

namespace {

// The label properties shown along a span: three top texts, then the bottom
// text (a foundation beam shows its top through bars instead).
constexpr std::array<std::string_view, 3> kTopTexts{"LeftBearingSteel", "ErectionSteel", "RightBearingSteel"};

} // namespace

// The list is fetched without naming a span, so it is not tied to this one: a build for another
// span empties and refills the same list.
TCaMarkRectList& TCaPrjCompSpan::GetLabelRects() { return kvld::GetSpanLabelRects(); }

// Goes from the span's component up to its top component, since that is where the label list is
// looked for. A missing component, list, label or property gives an empty text.
std::string TCaPrjCompSpan::GetLabelText(std::string_view PropName)
{
    TObject* component = GetSpanComponent();
    if (auto* sub = dynamic_cast<TCaBaseComponent*>(component); sub && !sub->IsTopComponent())
        component = sub->GetTopComponent();
    auto* girder = dynamic_cast<ICaGirderLableComponent*>(component);
    TCaGirderLableList* lables = girder ? girder->GetGirderLableList() : nullptr;
    // Span IDs count from 0 and labels from 1, so ID "0" looks up label "1". An ID that is no
    // number becomes -1 and looks up "0".
    const std::int32_t id = kvld::StrToIntDef(GetID(), -1);
    TCaGirderLable* lable = lables ? lables->FindBySpanNo(std::to_string(id + 1)) : nullptr;
    std::string text;
    if (!lable || !GetStrPropByName(lable, PropName, text))
        return {};
    return text;
}

TCaMarkRectList& TCaPrjCompSpan::BuildLabelRects(const kvld::TTextFont& Font, std::string_view Kind, float OffsetX,
                                                 float OffsetY, float OriginX, float OriginY, float Zoom)
{
    return BuildLabelRects(kvld::MeasureTextLines("WH", Font).Height, Kind, OffsetX, OffsetY, OriginX, OriginY, Zoom);
}

TCaMarkRectList& TCaPrjCompSpan::BuildLabelRects(int TextHeight, std::string_view Kind, float OffsetX, float OffsetY,
                                                 float OriginX, float OriginY, float Zoom)
{
    TCaMarkRectList& rects = GetLabelRects();
    rects.clear();
    ICaBluePrint* sheet = GetBluePrintIntf();
    if (!sheet)
        return rects;
    // Read before the offset test below, because GetLineWidth may store a new width and reset the
    // offset with it.
    const double width = GetLineWidth();
    // An offset beam lies wholly on one side of its line.
    const double k = FSpanOffSetValue != FLineWidth / 2 ? 2 : 1;
    // Half the drawn width plus one text height. Width 300 at scale 100 and zoom 1 gives 1.5 for a
    // centred beam, but 3 for an offset one, whose full width may lie on the label's side.
    const double distance = (k * width / sheet->GetHorzScale()) * Zoom / 2 + TextHeight;
    GLineSeg line{{FStartPoint->GetX(), FStartPoint->GetY()}, {FEndPoint->GetX(), FEndPoint->GetY()}};
    // The line starts as the plain span because an arc span gets no offset line and is clipped
    // from these points.
    GetClippedSpanLine(line);
    const GPointF p1 = sheet->ModelToImage(line.P0);
    const GPointF p2 = sheet->ModelToImage(line.P1);
    // A rect is added even when its text is empty, so a build with a sheet leaves four, in a fixed
    // order.
    const auto add = [&](std::string_view PropName) {
        auto rect = std::make_unique<TCaMarkRect>();
        rect->Text = GetLabelText(PropName);
        rect->Layout(p1.X, p1.Y, p2.X, p2.Y, PropName, distance, TextHeight + 2, OffsetX, OffsetY, OriginX, OriginY,
                     Zoom, Kind);
        rects.push_back(std::move(rect));
    };
    for (std::string_view name : kTopTexts)
        add(name);
    add(Kind == "基础梁" ? "TopSteelStr" : "DownSteel");
    return rects;
}
