// The plan shapes read their drawing settings from a part of the context
// below this folder; the drawing settings hand their values over whenever they
// are loaded or saved.
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

namespace {

void CopyNote(const TNoteSetting& From, kvld::TNoteDefaults& To)
{
    To.FontName = From.FontName;
    To.FontSize = From.FontSize;
    To.FontColor = From.FontColor;
    To.Color = From.Color;
    To.BorderColor = From.BorderColor;
    To.Transparency = From.Transparency;
    To.Alignment = From.Alignment;
    To.AutoSize = From.AutoSize;
    To.AutoCenter = From.AutoCenter;
    To.Text = From.Text;
    To.CommaText = From.GetCommaText();
}

} // namespace

void TCaDrawSetting::PublishShapeDrawSettings() const
{
    kvld::TShapeDrawSettings& to = kvld::ShapeDrawSettings();
    const TGraphicSetting& graphics = GraphicsSetting;
    to.LineWidth = graphics.LineWidth;
    to.LinearTransparency = graphics.LinearTransparency;
    to.SegmentTransparency = graphics.SegmentTransparency;
    to.PointTransparency = graphics.PointTransparency;
    to.PointSize = graphics.PointSize;
    to.IconZoomIn = graphics.IconZoomIn;
    to.IconZoomOut = graphics.IconZoomOut;
    to.NodeSize = graphics.NodeSize;
    to.AreaTransparency = graphics.AreaTransparency;
    to.Zoom = Zoom;
    to.OrthoAdjustAngle = OrthoAdjustAngle;
    to.ShowFDBZHint = ShowFDBZHint;
    to.ShowPxHint = ShowPxHint;
    to.SnapEndPoint = AutoSnap.SnapEndPoint;
    to.LabelEnlargeNormal = LabelEnlargeNormal;
    CopyNote(NoteSetting, to.NoteSetting);
    CopyNote(LabelSetting, to.LabelSetting);
}
