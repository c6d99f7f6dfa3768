#include "BusiModel/Commands/Girders/kvldGirderPlacement.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

namespace {
// The change kinds: a definition's section changed, a shape's outline drawn.
constexpr int kSectionChanged = 3;
constexpr std::uint8_t kOutlineDrawn = 6;
} // namespace

void kvld::SizeGirderDefinition(TCaComponentSet& Definition, double Width)
{
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape())) {
        section->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(Width));
        // The new width is evaluated only once the section hears of it.
        SendChangeNotify(section, cdDownward, kSectionChanged);
        section->Calculate();
    }
    SendChangeNotify(&Definition, cdDownward, kSectionChanged);
    Definition.Calculate();
}

TCaDigitizerShape* kvld::PlaceGirder(TCaImageMediator& Mediator, const GPointF& A, const GPointF& B)
{
    if (!Mediator.StartDrawComponent())
        return nullptr;
    auto* girder = dynamic_cast<TCaDigitizerShape*>(Mediator.GetCurrentShape());
    if (!girder)
        return nullptr;
    girder->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), A.X, A.Y);
    girder->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), B.X, B.Y);
    SendManagerChangeNotify(girder, cdUpward, kOutlineDrawn);
    return girder;
}
