#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaSnapDrawings.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseSnapDrawing, TObject, nullptr, {})

namespace {
constexpr double kLeaderAngle = -1.0471975511861258;
}

TSnapPoint PolarOffset(TSnapPoint Centre, double Distance, double Angle)
{
    return {Centre.X + Distance * std::cos(Angle), Centre.Y + Distance * std::sin(Angle)};
}

void TCaBaseSnapDrawing::DrawLabel(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    if (!ShowLabel || View.Scale == 0)
        return;
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    const kvld::TTextFont font{"宋体", 9, 0xFF0000};
    const kvld::TTextExtent extent = kvld::MeasureTextLines(Text, font);
    const TSnapPoint origin{static_cast<double>(kvld::Round(LabelX)), static_cast<double>(kvld::Round(LabelY))};
    const TSnapPoint p1 = PolarOffset(origin, 20 / View.Scale, kLeaderAngle);
    const TSnapPoint p2 = PolarOffset(p1, 10 / View.Scale, 0);
    const auto sx = [&](double V) { return kvld::WorldToScreenX(V, View); };
    const auto sy = [&](double V) { return kvld::WorldToScreenY(V, View); };
    draw.DrawLine(Bitmap, 0xFF000000, sx(origin.X), sy(origin.Y), sx(p1.X), sy(p1.Y), 0xFF000000, 0);
    draw.DrawLine(Bitmap, 0xFF000000, sx(p1.X), sy(p1.Y), sx(p2.X), sy(p2.Y), 0xFF000000, 0);
    const int left = static_cast<int>(kvld::Round(sx(p2.X) + 1.5));
    const int top = static_cast<int>(kvld::Round(sy(p2.Y) - extent.Height / 2.0));
    kvld::DrawTextInRect(Bitmap, {left, top, left + extent.Width, top + extent.Height}, Text, font);
}

int TCaSnapDrawFactory::IndexOf(std::string_view Name) const
{
    const auto it = std::lower_bound(FClasses.begin(), FClasses.end(), Name,
                                     [](const kvld::TClassInfo* C, std::string_view N) { return C->FName < N; });
    return it != FClasses.end() && (*it)->FName == Name ? static_cast<int>(it - FClasses.begin()) : -1;
}

const kvld::TClassInfo* TCaSnapDrawFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[Index] : nullptr;
}

int TCaSnapDrawFactory::RegisterClass(const kvld::TClassInfo& Class)
{
    const std::string_view name = Class.FName;
    const auto it = std::lower_bound(FClasses.begin(), FClasses.end(), name,
                                     [](const kvld::TClassInfo* C, std::string_view N) { return C->FName < N; });
    if (it != FClasses.end() && (*it)->FName == name)
        return -1;
    const auto index = it - FClasses.begin();
    FClasses.insert(it, &Class);
    return static_cast<int>(index);
}

void TCaSnapDrawFactory::UnregisterClass(const kvld::TClassInfo& Class)
{
    const int index = IndexOf(Class.FName);
    if (index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TClassInfo* TCaSnapDrawFactory::FindClass(std::string_view Name) const { return GetClass(IndexOf(Name)); }

std::unique_ptr<TCaBaseSnapDrawing> TCaSnapDrawFactory::CreateByName(std::string_view Name) const
{
    const kvld::TClassInfo* info = FindClass(Name);
    if (!info || !info->FFactory)
        return nullptr;
    std::unique_ptr<TObject> object(info->FFactory());
    if (auto* marker = dynamic_cast<TCaBaseSnapDrawing*>(object.get())) {
        object.release();
        return std::unique_ptr<TCaBaseSnapDrawing>(marker);
    }
    return nullptr;
}

TCaSnapDrawFactory& GetSnapDrawFactory()
{
    auto& state = kvld::ContextCore().Part<kvld::TRenderState>();
    if (!state.FSnapDrawFactory) {
        state.FSnapDrawFactory = std::make_unique<TCaSnapDrawFactory>();
        RegisterSnapDrawings(*state.FSnapDrawFactory);
    }
    return *state.FSnapDrawFactory;
}
