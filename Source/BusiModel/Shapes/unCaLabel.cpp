/*
 * Ties a note to a plan shape without keeping a pointer: the sheet is asked which shape carries
 * this label's ID path. Text, automatic placement, selection and handles depend on that lookup, so
 * with no host the text is empty and the box stays where it is.
 */
#include "BusiModel/Shapes/unCaLabel.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

KVLD_DEFINE_CLASS(TCaLabel, TCaNote, kvld::NewModelObject<TCaLabel>, {})

TCaLabel::TCaLabel() { ApplyNoteSetting(); }

// The nearest sheet up the owner chain decides; when it knows no such shape, sheets further out
// are not asked.
TCaDrawingShape* TCaLabel::GetHost()
{
    // Looked up afresh each time: the shape may have left the sheet since.
    for (TCaBaseItem* item = kvld::BaseItemOf(GetOwner()); item; item = kvld::BaseItemOf(item->GetOwner()))
        if (auto* sheet = dynamic_cast<ICaBluePrint*>(item))
            return dynamic_cast<TCaDrawingShape*>(sheet->FindShapeByLabelIDPath(GetIDPath()));
    return nullptr;
}

void TCaLabel::ApplyNoteSetting()
{
    const kvld::TNoteDefaults& settings = kvld::ShapeDrawSettings().LabelSetting;
    ApplyDefaults(settings);
    SetAutoCenter(settings.AutoCenter);
    SetText(settings.Text);
}

void TCaLabel::GetText(std::string& Text)
{
    Text.clear();
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetHost());
    auto* graphic = shape ? dynamic_cast<TCaDigitizerShapeGraphic*>(shape->GetShapeGraphic()) : nullptr;
    if (ICaComponentDrawing* component = graphic ? graphic->GetComponentColorSource() : nullptr)
        Text = component->GetDigitalDisplayText();
}

void TCaLabel::AutoPlace(kvld::TNoteBox& Box, double W, double H)
{
    TCaDrawingShape* host = GetHost();
    if (!host)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    host->GetShapeGraphic()->GetUniqueRegion(x1, y1, x2, y2);
    // For a region (100, 50)-(180, 90) and a 20 x 10 area, dx is 100 + 30 = 130 and dy is 50 + 15
    // = 65, so a box (0, 0)-(20, 10) moves to (130, 65)-(150, 75).
    const double dx = x1 + (x2 - x1 - W) / 2, dy = y1 + (y2 - y1 - H) / 2;
    Box = {Box.Left + dx, Box.Top + dy, Box.Right + dx, Box.Bottom + dy};
}

bool TCaLabel::ScalesWithZoom() { return kvld::ShapeDrawSettings().LabelEnlargeNormal; }

bool TCaLabel::GetSelected() const
{
    TCaDrawingShape* host = const_cast<TCaLabel*>(this)->GetHost();
    return (host && host->GetSelected()) || TCaNote::GetSelected();
}

bool TCaLabel::ShowsHandles()
{
    TCaDrawingShape* host = GetHost();
    // A selected host also makes the label count as selected, but the label then shows no handles.
    return !host || !host->GetSelected();
}

void TCaLabel::BeforeRemove(TObject* Sender)
{
    TCaNote::BeforeRemove(Sender);
    // GetHost goes by the path cleared here, so the host must be found first.
    if (auto* shape = dynamic_cast<TCaDigitizerShape*>(GetHost()))
        shape->SetLabelIdPath({});
}

TObject* TCaLabel::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    return MakeCopyFor<TCaLabel>(TargetProject, Context);
}
