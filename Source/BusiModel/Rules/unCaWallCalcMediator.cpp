/*
 * Keeps a wall's net length as expression text that still shows the drawn length beside what cuts
 * took off. The first method writes a plain number to the floor instances, replacing any earlier
 * deductions, so it has to run before the second, which reads the expression back and rewrites it
 * for one component. No state is held between calls; the running total lives in the expression
 * itself.
 */
#include "BusiModel/Rules/unCaWallCalcMediator.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdint>
#include <string>

KVLD_DEFINE_CLASS(TCaWallCalcMediator, TObject, nullptr, {})

namespace {

constexpr const char* kNetLength = "墙净长";
constexpr int kDefaultDigits = -2;
// Line widths up to this far from 0 (mm) tell no length.
constexpr double kMinWidth = 8;

double RoundTo(double Value, int Digits) { return RoundToDigit(Value, static_cast<std::int8_t>(Digits)); }

// "L" or "L-S" with L and S numbers: the length and what was taken off it.
bool SplitNetLength(const std::string& Expr, std::string& Length, double& LengthValue, double& Removed)
{
    Removed = 0;
    if (kvld::TryStrToFloat(Expr, LengthValue)) {
        Length = Expr;
        return true;
    }
    // The last minus is the split, so "3+3-0.2" yields "3+3", which is no number, and the caller
    // treats the whole text as foreign. A leading minus leaves no length before it.
    const std::size_t minus = Expr.rfind('-');
    if (minus == std::string::npos || minus == 0)
        return false;
    Length = Expr.substr(0, minus);
    return kvld::TryStrToFloat(Length, LengthValue) && kvld::TryStrToFloat(Expr.substr(minus + 1), Removed);
}

} // namespace

void TCaWallCalcMediator::WriteWallNetLength(TObject* Shape)
{
    auto* shape = kvld::FastCast<kvld::IMediatorShape>(Shape);
    if (!shape || !shape->IsWallLineArea())
        return;
    auto* sheetComponent = kvld::FastCast<kvld::IMediatorSheetComponent>(shape->GetPrjComponent());
    if (!sheetComponent || sheetComponent->GetFloorComponentCount() == 0)
        return;
    auto* first = kvld::FastCast<kvld::IMediatorComponent>(sheetComponent->GetFloorComponent(0));
    if (!first)
        return;
    // The first instance's precision rounds the text shared by all instances, whatever their own
    // precision.
    const int digits = first->HasParam(kNetLength) ? first->GetParamPrecision(kNetLength) : kDefaultDigits;
    const std::string text = kvld::FloatToStr(RoundTo(shape->GetCentreLineLength() / 1000, digits));
    for (int i = 0; i < sheetComponent->GetFloorComponentCount(); ++i)
        if (auto* floor = kvld::FastCast<kvld::IMediatorComponent>(sheetComponent->GetFloorComponent(i));
            floor && floor->HasParam(kNetLength))
            floor->SetParamExpr(kNetLength, text);
}

void TCaWallCalcMediator::DeductWallNetLength(TObject* Component, double AreaBefore, double AreaAfter)
{
    auto* component = dynamic_cast<kvld::IMediatorComponent*>(Component);
    if (AreaBefore == AreaAfter || !component || !component->HasParam(kNetLength))
        return;
    const double width = component->GetLineWidth();
    if (std::abs(width) <= kMinWidth)
        return;
    const int digits = component->GetParamPrecision(kNetLength);
    // With width 200, an area loss of 48000 gives 240 mm, so 0.24.
    const double removed = RoundTo((AreaBefore - AreaAfter) / width / 1000, digits);
    const std::string expr = component->GetParamExpr(kNetLength);
    std::string length;
    double lengthValue = 0;
    double removedBefore = 0;
    std::string result;
    // On failure the out values may be half filled; only expr is used. Later cuts on such text
    // append further subtractions.
    if (!SplitNetLength(expr, length, lengthValue, removedBefore)) {
        // An expression of the user's own: the cut is taken off it.
        result = expr + "-" + kvld::FloatToStr(removed);
    } else {
        // "6-0.24" with another 0.36 becomes "6-0.6".
        const double total = RoundTo(removedBefore + removed, digits);
        // A total equal to the length still keeps the subtraction, as in "6-6"; only a larger one
        // collapses to "0", which drops the removed part.
        result = lengthValue >= total ? length + "-" + kvld::FloatToStr(total) : "0";
    }
    component->SetParamExpr(kNetLength, result);
}
