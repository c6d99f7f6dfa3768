#include "Forms/MainWindow/kvldRibbonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvld {

namespace {

using G = TRibbonGlyph;

// Actions whose caption names no component or verb the keywords below know.
constexpr std::pair<std::string_view, G> kByName[] = {
    {"actProjectNew", G::New}, {"actProjectOpen", G::Open}, {"actProjectSave", G::Save},
    {"actProjectSaveAs", G::SaveAs}, {"actProjectClose", G::Close}, {"actZipJob", G::Archive},
    {"actUnZipJob", G::Archive}, {"actMergeProject", G::Merge}, {"actMergePrjs", G::Merge},
    {"actImportIFC", G::Import}, {"actUndo", G::Undo}, {"actRedo", G::Redo}, {"actBatchUndo", G::Undo},
    {"actBatchRedo", G::Redo}, {"actBluePrintSetting", G::Layers}, {"actProjectStruAllo", G::Layers},
    {"actPrjReCalc", G::Calculate}, {"actSummaryReport", G::Report}, {"actPrjQuantity", G::Search},
    {"actSteelPrjQuantity", G::Steel}, {"actShow3DModel", G::Model3D}, {"actSetting", G::Settings},
    {"actCADDistinguishSetting", G::Settings}, {"actSysPrecision", G::Settings}, {"actPrjUnits", G::Measure},
    {"actResetLayout", G::Fit}, {"actHelp", G::Help}, {"actAbout", G::Info}, {"actFeedBack", G::Note},
    {"actProjectSummary", G::Info}, {"actOpenTools", G::Open}, {"actUpgrade", G::Import},
    {"actUpgradeComp", G::Import}, {"actFrmSumCompList", G::Report}, {"actFrmSumSteelList", G::Steel},
    {"actSubTotal", G::Calculate}, {"actSteelSubTotal", G::Steel}, {"actFrmPrjQDDE", G::Report},
    {"actFrmCompSetProp", G::Property}, {"actProperty", G::Property}, {"actIndicatorList", G::Report},
    {"actOverlapCheck", G::Search}, {"actCalcExpr", G::Report}, {"actColorList", G::Settings},
    {"actSetComputeQDRule", G::Settings}, {"actSetComputeRule", G::Settings}, {"actBookmark", G::Note},
    {"actPageForm", G::Sheet}, {"actRelativeBluePrint", G::Sheet}, {"actAddPic", G::Sheet},
    {"actPicRename", G::Text}, {"actPicRenameBatch", G::Text}, {"actPicLevel", G::Level},
    {"actPicCropAsNew", G::Crop}, {"actSplitter", G::Crop}, {"actPicInvertBackgroud", G::Sheet},
    {"actPicScale", G::Measure}, {"actRuler", G::Measure}, {"actPicDimension", G::Measure},
    {"actNote", G::Note}, {"actCADTextTrans", G::Text}, {"actPicZoom", G::ZoomIn}, {"actPicZoomtoFit", G::Fit},
    {"actPicMove", G::Pan}, {"actMoveShapes", G::Move}, {"actAddCADLine", G::Line}, {"actExtendCADLine", G::Line},
    {"actPruneCADLine", G::Crop}, {"actNewWorkspace", G::Crop}, {"actWorkSpaceDistinguish", G::Crop},
    {"actbtnUseDispose", G::Line}, {"actEstimatingForm", G::Table},
    {"actExportCompValue", G::Export}, {"actExImportCompSet", G::Import}, {"actLibExImportCompSet", G::Import},
    {"actAnswerSetAndExport", G::Export}, {"actTestExport", G::Export},
    {"actPartsLibrary", G::Archive}, {"actUserPartsLibrary", G::Archive}, {"actSteelLib", G::Steel},
    {"actFrmComponentSet", G::Property}, {"actChangeInSertPoint", G::Move}, {"actModifyEntityLayer", G::Layers},
};

// Verbs first (a deleted axis net shows the deletion), then the component
// kinds, the more particular before the general ones.
constexpr std::pair<std::string_view, G> kByCaption[] = {
    {"删除", G::Delete}, {"复制", G::Copy}, {"旋转", G::Rotate}, {"镜像", G::Mirror}, {"移动", G::Move},
    {"放大", G::ZoomIn}, {"缩小", G::ZoomOut}, {"导出", G::Export}, {"导入", G::Import}, {"图层", G::Layers},
    {"对齐", G::Move}, {"偏移", G::Move}, {"偏心", G::Move}, {"延长", G::Line}, {"延伸", G::Line},
    {"修剪", G::Crop}, {"裁剪", G::Crop}, {"打断", G::Crop}, {"标注", G::Text}, {"表", G::Table},
    {"轴", G::AxisNet}, {"独立基础", G::Footing}, {"承台", G::Footing}, {"基础", G::Footing},
    {"吊筋", G::Steel}, {"受力筋", G::Steel}, {"负筋", G::Steel}, {"大样", G::Pillar}, {"柱", G::Pillar},
    {"过梁", G::Beam}, {"圈梁", G::Beam}, {"压顶", G::Wall}, {"门窗", G::Window}, {"门", G::Door},
    {"窗", G::Window}, {"梁", G::Beam}, {"板", G::Slab}, {"墙", G::Wall}, {"弧", G::Line}, {"圆", G::Line},
    {"线", G::Line}, {"点", G::Pillar}, {"合并", G::Merge},
};

constexpr bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// ---- Drawing, on a 32 by 32 canvas ----

const QColor kInk(0x37, 0x47, 0x4F);
const QColor kConcrete(0xB0, 0xBE, 0xC5);
const QColor kBrick(0xC8, 0x6A, 0x4A);
const QColor kWood(0xB9, 0x83, 0x4E);
const QColor kGlass(0x9F, 0xD6, 0xF2);
const QColor kAxis(0xD3, 0x2F, 0x2F);
const QColor kSteel(0x1E, 0x6F, 0xC8);
const QColor kPaper(0xFA, 0xFA, 0xFA);
const QColor kAccent(0x2E, 0x7D, 0x32);
const QColor kNote(0xFF, 0xE0, 0x82);

QPen Ink(double Width = 2.0, const QColor& Colour = kInk)
{
    return QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Box(QPainter& P, const QRectF& Rect, const QColor& Fill)
{
    P.setPen(Ink());
    P.setBrush(Fill);
    P.drawRect(Rect);
}

void Page(QPainter& P, const QColor& Fill = kPaper)
{
    QPolygonF page{{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}};
    P.setPen(Ink());
    P.setBrush(Fill);
    P.drawPolygon(page);
    P.drawPolyline(QPolygonF{{20, 3}, {20, 9}, {26, 9}});
}

void Arrow(QPainter& P, QPointF From, QPointF To, const QColor& Colour = kAccent)
{
    P.setPen(Ink(3, Colour));
    P.drawLine(From, To);
    const QPointF d = To - From;
    const double length = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    P.setBrush(Colour);
    P.setPen(Ink(1, Colour));
    P.drawPolygon(QPolygonF{To + u * 3, To - u * 5 + n * 5, To - u * 5 - n * 5});
}

void CurvedArrow(QPainter& P, bool Forward)
{
    QPainterPath path;
    path.moveTo(Forward ? 6 : 26, 22);
    path.cubicTo(Forward ? 6 : 26, 8, Forward ? 24 : 8, 6, Forward ? 25 : 7, 17);
    P.setPen(Ink(3, kAccent));
    P.setBrush(Qt::NoBrush);
    P.drawPath(path);
    const double x = Forward ? 25 : 7;
    P.setBrush(kAccent);
    P.setPen(Ink(1, kAccent));
    P.drawPolygon(QPolygonF{{x - 6, 15}, {x + 6, 15}, {x, 24}});
}

void Magnifier(QPainter& P, const QRectF& Lens, int Sign = 0)
{
    P.setPen(Ink(2.5));
    P.setBrush(QColor(255, 255, 255, 200));
    P.drawEllipse(Lens);
    const QPointF c = Lens.center();
    const double r = Lens.width() / 2;
    P.setPen(Ink(4));
    P.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.6, r * 1.6));
    P.setPen(Ink(2));
    if (Sign != 0)
        P.drawLine(c - QPointF(r * 0.5, 0), c + QPointF(r * 0.5, 0));
    if (Sign > 0)
        P.drawLine(c - QPointF(0, r * 0.5), c + QPointF(0, r * 0.5));
}

void DrawGlyph(QPainter& P, G Glyph, const QString& Initial)
{
    switch (Glyph) {
    case G::Pillar:
        Box(P, {10, 3, 12, 26}, kConcrete);
        P.drawLine(QPointF(10, 8), QPointF(22, 8));
        P.drawLine(QPointF(10, 24), QPointF(22, 24));
        break;
    case G::Beam:
        Box(P, {2, 11, 28, 10}, kConcrete);
        P.setBrush(kInk);
        P.drawRect(QRectF(2, 21, 5, 8));
        P.drawRect(QRectF(25, 21, 5, 8));
        break;
    case G::Wall:
        Box(P, {3, 6, 26, 21}, kBrick);
        P.setPen(Ink(1.5, kPaper));
        for (double y : {13.0, 20.0})
            P.drawLine(QPointF(4, y), QPointF(28, y));
        for (double x : {11.0, 20.0})
            P.drawLine(QPointF(x, 7), QPointF(x, 13));
        for (double x : {7.0, 16.0, 25.0})
            P.drawLine(QPointF(x, 13), QPointF(x, 20));
        for (double x : {11.0, 20.0})
            P.drawLine(QPointF(x, 20), QPointF(x, 26));
        break;
    case G::Slab:
        P.setPen(Ink());
        P.setBrush(kConcrete);
        P.drawPolygon(QPolygonF{{9, 9}, {30, 9}, {23, 21}, {2, 21}});
        P.drawPolygon(QPolygonF{{2, 21}, {23, 21}, {23, 25}, {2, 25}});
        P.drawPolygon(QPolygonF{{23, 21}, {30, 9}, {30, 13}, {23, 25}});
        break;
    case G::Door:
        Box(P, {8, 3, 16, 26}, kWood);
        P.setBrush(kInk);
        P.drawEllipse(QPointF(20, 17), 1.5, 1.5);
        P.setPen(Ink(2.5));
        P.drawLine(QPointF(4, 29), QPointF(28, 29));
        break;
    case G::Window:
        Box(P, {4, 5, 24, 22}, kGlass);
        P.drawLine(QPointF(16, 5), QPointF(16, 27));
        P.drawLine(QPointF(4, 16), QPointF(28, 16));
        break;
    case G::Footing:
        Box(P, {2, 22, 28, 7}, kConcrete);
        Box(P, {8, 16, 16, 6}, kConcrete);
        Box(P, {13, 3, 6, 13}, kConcrete);
        break;
    case G::AxisNet:
        P.setPen(QPen(kAxis, 1.5, Qt::DashDotLine));
        for (double at : {12.0, 20.0, 28.0}) {
            P.drawLine(QPointF(at, 8), QPointF(at, 30));
            P.drawLine(QPointF(8, at), QPointF(30, at));
        }
        P.setPen(Ink(1.5, kAxis));
        P.setBrush(kPaper);
        P.drawEllipse(QPointF(12, 4.5), 3.5, 3.5);
        P.drawEllipse(QPointF(4.5, 12), 3.5, 3.5);
        break;
    case G::Steel:
        P.setPen(Ink(3, kSteel));
        for (double y : {9.0, 16.0, 23.0})
            P.drawLine(QPointF(3, y), QPointF(29, y));
        P.setPen(Ink(1.5, kSteel));
        for (double x : {8.0, 16.0, 24.0})
            P.drawLine(QPointF(x, 5), QPointF(x, 27));
        break;
    case G::New:
        Page(P);
        P.setPen(Ink(3, kAccent));
        P.drawLine(QPointF(16.5, 13), QPointF(16.5, 25));
        P.drawLine(QPointF(10.5, 19), QPointF(22.5, 19));
        break;
    case G::Open:
        P.setPen(Ink());
        P.setBrush(QColor(0xF4, 0xC4, 0x5A));
        P.drawPolygon(QPolygonF{{3, 7}, {12, 7}, {15, 10}, {28, 10}, {28, 27}, {3, 27}});
        P.setBrush(QColor(0xFB, 0xDB, 0x85));
        P.drawPolygon(QPolygonF{{3, 27}, {8, 15}, {31, 15}, {28, 27}});
        break;
    case G::Save:
    case G::SaveAs:
        Box(P, {4, 4, 24, 24}, kSteel);
        P.setBrush(kPaper);
        P.drawRect(QRectF(9, 4, 14, 9));
        P.drawRect(QRectF(8, 18, 16, 10));
        if (Glyph == G::SaveAs) {
            P.setPen(Ink(3, kAccent));
            P.drawLine(QPointF(20, 30), QPointF(30, 20));
        }
        break;
    case G::Close:
        Page(P);
        P.setPen(Ink(3, kAxis));
        P.drawLine(QPointF(11, 14), QPointF(21, 24));
        P.drawLine(QPointF(21, 14), QPointF(11, 24));
        break;
    case G::Archive:
        Box(P, {4, 5, 24, 8}, QColor(0xD7, 0xB8, 0x8C));
        Box(P, {6, 13, 20, 15}, QColor(0xE8, 0xD2, 0xAE));
        P.drawLine(QPointF(13, 18), QPointF(19, 18));
        break;
    case G::Merge:
        Arrow(P, {4, 6}, {14, 16});
        Arrow(P, {4, 26}, {14, 16});
        Arrow(P, {14, 16}, {28, 16});
        break;
    case G::Undo: CurvedArrow(P, false); break;
    case G::Redo: CurvedArrow(P, true); break;
    case G::Calculate:
        Box(P, {6, 3, 20, 26}, kPaper);
        P.setBrush(kGlass);
        P.drawRect(QRectF(9, 6, 14, 6));
        P.setBrush(kInk);
        for (double y : {16.0, 20.5, 25.0})
            for (double x : {11.0, 16.0, 21.0})
                P.drawEllipse(QPointF(x, y), 1.3, 1.3);
        break;
    case G::Report:
    case G::Table:
        if (Glyph == G::Report)
            Page(P);
        else
            Box(P, {3, 5, 26, 22}, kPaper);
        P.setPen(Ink(1.5));
        for (double y : {13.0, 18.0, 23.0})
            P.drawLine(QPointF(Glyph == G::Report ? 10 : 3, y), QPointF(Glyph == G::Report ? 23 : 29, y));
        if (Glyph == G::Table) {
            P.drawLine(QPointF(12, 5), QPointF(12, 27));
            P.setPen(Ink(3, kSteel));
            P.drawLine(QPointF(4, 8), QPointF(28, 8));
        }
        break;
    case G::Search: Magnifier(P, {4, 4, 16, 16}); break;
    case G::Model3D:
        P.setPen(Ink());
        P.setBrush(kConcrete);
        P.drawPolygon(QPolygonF{{16, 3}, {28, 9}, {16, 15}, {4, 9}});
        P.setBrush(QColor(0x90, 0xA4, 0xAE));
        P.drawPolygon(QPolygonF{{4, 9}, {16, 15}, {16, 29}, {4, 23}});
        P.setBrush(QColor(0x78, 0x90, 0x9C));
        P.drawPolygon(QPolygonF{{16, 15}, {28, 9}, {28, 23}, {16, 29}});
        break;
    case G::Settings: {
        P.setPen(Ink());
        P.setBrush(kConcrete);
        QPolygonF gear;
        for (int i = 0; i < 16; ++i) {
            const double angle = i * 3.14159265358979 / 8;
            const double r = i % 2 == 0 ? 13 : 10;
            gear << QPointF(16 + r * std::cos(angle), 16 + r * std::sin(angle));
        }
        P.drawPolygon(gear);
        P.setBrush(kPaper);
        P.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    }
    case G::Help:
    case G::Info: {
        P.setPen(Ink());
        P.setBrush(kSteel);
        P.drawEllipse(QRectF(3, 3, 26, 26));
        QFont font = P.font();
        font.setBold(true);
        font.setPixelSize(20);
        P.setFont(font);
        P.setPen(kPaper);
        P.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, Glyph == G::Help ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case G::Sheet:
        Page(P, QColor(0xD6, 0xE8, 0xF7));
        P.setPen(Ink(1.5, kSteel));
        P.drawLine(QPointF(10, 14), QPointF(23, 14));
        P.drawLine(QPointF(10, 20), QPointF(23, 20));
        P.drawLine(QPointF(14, 11), QPointF(14, 26));
        P.drawLine(QPointF(20, 11), QPointF(20, 26));
        break;
    case G::Rotate: {
        QPainterPath path;
        path.arcMoveTo(QRectF(5, 5, 22, 22), 90);
        path.arcTo(QRectF(5, 5, 22, 22), 90, 270);
        P.setPen(Ink(3, kAccent));
        P.setBrush(Qt::NoBrush);
        P.drawPath(path);
        P.setBrush(kAccent);
        P.setPen(Ink(1, kAccent));
        P.drawPolygon(QPolygonF{{16, 1}, {22, 5}, {16, 10}});
        break;
    }
    case G::Mirror:
        P.setPen(QPen(kInk, 1.5, Qt::DashLine));
        P.drawLine(QPointF(16, 2), QPointF(16, 30));
        P.setPen(Ink());
        P.setBrush(kConcrete);
        P.drawPolygon(QPolygonF{{13, 6}, {13, 26}, {3, 26}});
        P.setBrush(kGlass);
        P.drawPolygon(QPolygonF{{19, 6}, {19, 26}, {29, 26}});
        break;
    case G::Level:
        P.setPen(Ink());
        P.setBrush(kNote);
        P.drawRect(QRectF(3, 11, 26, 10));
        P.setBrush(kPaper);
        P.drawEllipse(QPointF(16, 16), 3, 3);
        break;
    case G::Layers:
        P.setPen(Ink());
        for (int i = 2; i >= 0; --i) {
            P.setBrush(i == 0 ? kGlass : kConcrete);
            const double y = 5 + i * 6;
            P.drawPolygon(QPolygonF{{16, y}, {29, y + 6}, {16, y + 12}, {3, y + 6}});
        }
        break;
    case G::Crop:
        P.setPen(Ink(3));
        P.drawPolyline(QPolygonF{{8, 2}, {8, 24}, {30, 24}});
        P.drawPolyline(QPolygonF{{2, 8}, {24, 8}, {24, 30}});
        break;
    case G::Measure:
        P.setPen(Ink());
        P.setBrush(kNote);
        P.drawPolygon(QPolygonF{{2, 22}, {22, 2}, {30, 10}, {10, 30}});
        for (int i = 1; i < 6; ++i) {
            const QPointF at(2 + i * 3.5, 22 - i * 3.5);
            P.drawLine(at, at + QPointF(i % 2 ? 3 : 5, i % 2 ? 3 : 5));
        }
        break;
    case G::Note:
        P.setPen(Ink());
        P.setBrush(kNote);
        P.drawPolygon(QPolygonF{{4, 4}, {28, 4}, {28, 20}, {20, 28}, {4, 28}});
        P.drawPolyline(QPolygonF{{28, 20}, {20, 20}, {20, 28}});
        P.setPen(Ink(1.5));
        P.drawLine(QPointF(8, 10), QPointF(23, 10));
        P.drawLine(QPointF(8, 15), QPointF(23, 15));
        break;
    case G::ZoomIn: Magnifier(P, {3, 3, 18, 18}, 1); break;
    case G::ZoomOut: Magnifier(P, {3, 3, 18, 18}, -1); break;
    case G::Fit:
        P.setPen(Ink(2.5));
        P.setBrush(Qt::NoBrush);
        P.drawRect(QRectF(9, 9, 14, 14));
        Arrow(P, {9, 9}, {4, 4}, kInk);
        Arrow(P, {23, 23}, {28, 28}, kInk);
        break;
    case G::Pan:
    case G::Move:
        Arrow(P, {16, 16}, {16, 3}, Glyph == G::Pan ? kInk : kAccent);
        Arrow(P, {16, 16}, {16, 29}, Glyph == G::Pan ? kInk : kAccent);
        Arrow(P, {16, 16}, {3, 16}, Glyph == G::Pan ? kInk : kAccent);
        Arrow(P, {16, 16}, {29, 16}, Glyph == G::Pan ? kInk : kAccent);
        break;
    case G::Copy:
        Box(P, {3, 3, 17, 20}, kPaper);
        Box(P, {12, 9, 17, 20}, kGlass);
        break;
    case G::Delete:
        P.setPen(Ink(5, kAxis));
        P.drawLine(QPointF(7, 7), QPointF(25, 25));
        P.drawLine(QPointF(25, 7), QPointF(7, 25));
        break;
    case G::Import:
    case G::Export:
        P.setPen(Ink());
        P.setBrush(kConcrete);
        P.drawPolygon(QPolygonF{{3, 20}, {9, 20}, {11, 24}, {21, 24}, {23, 20}, {29, 20}, {29, 29}, {3, 29}});
        if (Glyph == G::Import)
            Arrow(P, {16, 2}, {16, 18});
        else
            Arrow(P, {16, 19}, {16, 4});
        break;
    case G::Property:
        Box(P, {4, 3, 24, 26}, kPaper);
        P.setPen(Ink(1.5));
        for (double y : {10.0, 16.0, 22.0}) {
            P.drawLine(QPointF(8, y), QPointF(13, y));
            P.drawLine(QPointF(16, y), QPointF(24, y));
        }
        break;
    case G::Line:
        P.setPen(Ink(3, kSteel));
        P.drawLine(QPointF(5, 27), QPointF(27, 5));
        P.setPen(Ink(1.5));
        P.setBrush(kPaper);
        P.drawRect(QRectF(2, 24, 6, 6));
        P.drawRect(QRectF(24, 2, 6, 6));
        break;
    case G::Text: {
        P.setPen(Ink(1.5));
        P.setBrush(kPaper);
        P.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
        QFont font = P.font();
        font.setPixelSize(20);
        P.setFont(font);
        P.setPen(kInk);
        P.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, Initial);
        break;
    }
    }
}

QPixmap Render(const TRibbonIconChoice& Choice, const QString& Initial, int Size)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Size / 32.0, Size / 32.0);
    DrawGlyph(painter, Choice.Glyph, Initial);
    if (Choice.Recognise)
        Magnifier(painter, {15, 15, 11, 11});
    return pixmap;
}

} // namespace

TRibbonIconChoice ChooseRibbonIcon(std::string_view Name, std::string_view Caption)
{
    TRibbonIconChoice choice;
    choice.Recognise = Caption.starts_with("识") || Contains(Name, "Distinguish") || Contains(Name, "AutoCAD");
    if (const auto* named = std::find_if(std::begin(kByName), std::end(kByName),
                                         [&](const auto& Entry) { return Entry.first == Name; });
        named != std::end(kByName)) {
        choice.Glyph = named->second;
        return choice;
    }
    if (const auto* worded = std::find_if(std::begin(kByCaption), std::end(kByCaption),
                                          [&](const auto& Entry) { return Contains(Caption, Entry.first); });
        worded != std::end(kByCaption))
        choice.Glyph = worded->second;
    return choice;
}

QIcon RibbonIcon(std::string_view Name, std::string_view Caption)
{
    return GlyphIcon(ChooseRibbonIcon(Name, Caption), Caption);
}

QIcon GlyphIcon(TRibbonIconChoice Choice, std::string_view Caption)
{
    const QString caption = QString::fromUtf8(Caption.data(), static_cast<qsizetype>(Caption.size()));
    const QString initial = caption.isEmpty() ? QString() : caption.left(1);
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(Render(Choice, initial, size));
    return icon;
}

} // namespace kvld
