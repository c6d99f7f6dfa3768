/*
 * Builds the caption, the comparisons and the selection check that eccentricity windows use,
 * keeping no state between calls. Shapes are reached through ComponentOf, which gives null for a
 * null shape or one whose project component is of another class. EccentricCaption passes over such
 * shapes, while SelectionOfOneKind counts them as a mismatch as soon as there is a pair to
 * compare.
 */
#include "Forms/Properties/kvldEccentricCommon.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

TCaBasePrjComp* ComponentOf(TCaDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<TCaBasePrjComp*>(Shape->GetPrjComponent()) : nullptr;
}

// Compared by UTF-16 code units with the ASCII letters folded to one case.
bool NameBefore(const std::u16string& A, const std::u16string& B)
{
    const auto fold = [](char16_t C) { return C >= u'a' && C <= u'z' ? static_cast<char16_t>(C - 32) : C; };
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [&](char16_t X, char16_t Y) { return fold(X) < fold(Y); });
}

std::string Caption(std::string_view Names) { return "设置 " + std::string(Names) + " 偏心距"; }

} // namespace

std::string EccentricCaption(const std::vector<TCaDigitizerShape*>& Shapes,
                             const std::function<bool(std::string_view)>& Fits)
{
    std::vector<std::u16string> names;
    for (TCaDigitizerShape* shape : Shapes)
        if (TCaBasePrjComp* component = ComponentOf(shape))
            names.push_back(Utf8ToUtf16(component->GetName()));
    std::sort(names.begin(), names.end(), NameBefore);
    std::u16string joined;
    for (const std::u16string& name : names)
        joined += (joined.empty() ? u"" : u"、") + name;
    if (!Fits || Fits(Utf16ToUtf8(joined)))
        return Caption(Utf16ToUtf8(joined));
    // Takes one UTF-16 unit off the end per round and measures the names together with the dots.
    // The loop also ends on empty text, so "..." alone can result even if Fits refuses it.
    while (!joined.empty() && !Fits(Utf16ToUtf8(joined + u"...")))
        joined.pop_back();
    // A cut just behind a separator would leave it before the dots: "A、" becomes "A...".
    if (!joined.empty() && joined.back() == u'、')
        joined.pop_back();
    return Caption(Utf16ToUtf8(joined + u"..."));
}

bool SameDistance(double A, double B)
{
    // The floor of 1.0 keeps the tolerance from vanishing near zero: 0 and 5e-13 are alike under
    // 1e-12, and around 1000 the tolerance grows to 1e-9.
    return std::abs(A - B) <= 1e-12 * std::max(1.0, std::min(std::abs(A), std::abs(B)));
}

bool SelectionOfOneKind(const std::vector<TCaDigitizerShape*>& Shapes)
{
    // An empty or single selection has no pair and passes without its component being looked at.
    // The first unlike pair ends the check, so the user gets one message.
    for (std::size_t i = 0; i < Shapes.size(); ++i)
        for (std::size_t j = i + 1; j < Shapes.size(); ++j) {
            TCaBasePrjComp* a = ComponentOf(Shapes[i]);
            TCaBasePrjComp* b = ComponentOf(Shapes[j]);
            const bool alike = a && b && Shapes[i]->GetCompSubClass() == Shapes[j]->GetCompSubClass() &&
                               a->GetParameterizeShape() && b->GetParameterizeShape() &&
                               std::string_view(a->GetParameterizeShape()->ClassName()) ==
                                   b->GetParameterizeShape()->ClassName();
            if (!alike) {
                ShowInformation("请选择同种类型的构件进行偏心设置！");
                return false;
            }
        }
    return true;
}

std::string DistanceText(double Value) { return FloatToStr(RoundToDigit(Value, -2)); }

TCaBluePrint* CurrentSheetOf(TCaProject* Project)
{
    TCaBluePrintList* sheets = Project ? Project->GetBluePrintList() : nullptr;
    return sheets ? sheets->GetCurrentBluePrint() : nullptr;
}

} // namespace kvld
