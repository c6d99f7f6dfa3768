#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaCustomParamPoint, TCaPoint, kvld::NewModelObject<TCaCustomParamPoint>, {})
KVLD_DEFINE_CLASS(TCaCustomParamPointMemenTo, TCaPointMemenTo, kvld::NewOnHeap<TCaCustomParamPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaCustomParamPointList, TCaPointList, kvld::NewModelObject<TCaCustomParamPointList>, {})

void TCaCustomParamPoint::Assign(TObject* Source)
{
    TCaPoint::Assign(Source);
    if (const auto* source = dynamic_cast<const TCaCustomParamPoint*>(Source))
        FRPI = source->FRPI;
}

bool TCaCustomParamPoint::Equals(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaCustomParamPoint*>(Other);
    return other && TCaPoint::Equals(Other) && other->FRPI == FRPI;
}

std::string TCaCustomParamPoint::GetXmlAttributes()
{
    std::string text = TCaPoint::GetXmlAttributes();
    AppendAttr(text, "RPI", XmlIntToStr(FRPI));
    return text;
}

void TCaCustomParamPoint::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaPoint::ReadAttributes(Attributes);
    std::string text;
    if (!Attributes.TryGetValue("RPI", text) || !kvld::TryStrToInt(text, FRPI))
        FRPI = -1;
}

void TCaCustomParamPointMemenTo::SaveState(TObject* Object)
{
    TCaPointMemenTo::SaveState(Object);
    if (const auto* point = dynamic_cast<const TCaCustomParamPoint*>(Object))
        FRPI = point->FRPI;
}

void TCaCustomParamPointMemenTo::RestoreState(TObject* Object)
{
    TCaPointMemenTo::RestoreState(Object);
    if (auto* point = dynamic_cast<TCaCustomParamPoint*>(Object))
        point->FRPI = FRPI;
}

TCaCustomParamPoint* TCaCustomParamPointList::GetCustomPoint(int Index) const
{
    return dynamic_cast<TCaCustomParamPoint*>(GetPoint(Index));
}

void TCaCustomParamPointList::RemoveCollinearPoints()
{
    const auto collinear = [this](int A, int B, int C) {
        const double cross = GetCrossProduct(GetPoint(A)->GetGPointF(), GetPoint(B)->GetGPointF(),
                                             GetPoint(C)->GetGPointF());
        return std::fabs(cross) <= 1e-6;
    };
    for (int a = GetCount() - 1; a >= 2; --a)
        if (a < GetCount() && collinear(a, a - 1, a - 2))
            Delete(a - 1);
    if (GetCount() > 3 && collinear(1, 0, GetCount() - 1))
        Delete(0);
    if (GetCount() >= 4 && collinear(0, GetCount() - 1, GetCount() - 2))
        Delete(GetCount() - 1);
}

namespace kvld {

void RegisterCustomParamPointClasses()
{
    GetPointFactory().RegisterPointClass(TCaCustomParamPoint::StaticClassInfo(),
                                         &TCaCustomParamPointMemenTo::StaticClassInfo());
}

void UnregisterCustomParamPointClasses()
{
    GetPointFactory().UnregisterPointClass(TCaCustomParamPoint::StaticClassInfo());
}

} // namespace kvld
