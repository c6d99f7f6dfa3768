#pragma once
// Stand-ins and helpers of the point tests: the point classes registered for the
// test's lifetime, a drawing sheet with chosen scales and origin, and saving to text.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// A drawing sheet: ImageToModel is scale x (value - origin), ModelToImage its
// inverse; the axis net has an origin of its own.
class TTestSheet : public TPlainList, public ICaBluePrint {
    KVLD_CLASS(TTestSheet, TPlainList)

public:
    double FHorzScale = 1;
    double FVertScale = 1;
    double FOriginX = 0;
    double FOriginY = 0;
    GPointF FAxisOrigin;
    std::int8_t FRoundDigit = -5;

    double GetHorzScale() override { return FHorzScale; }
    double GetVertScale() override { return FVertScale; }
    double ImageToModelX(double X) override { return FHorzScale * (X - FOriginX); }
    double ImageToModelY(double Y) override { return FVertScale * (Y - FOriginY); }
    GPointF ModelToImage(const GPointF& P) override { return {P.X / FHorzScale + FOriginX, P.Y / FVertScale + FOriginY}; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return {P.X + FAxisOrigin.X, P.Y + FAxisOrigin.Y}; }
    std::int8_t GetRoundDigit() override { return FRoundDigit; }
};

KVLD_DEFINE_CLASS_INLINE(TTestSheet, TPlainList, nullptr, {})

// The point classes and the plan vertices are registered by start-up.
using PointClassesTest = ::testing::Test;
using PlanPointClassesTest = ::testing::Test;

inline std::vector<GPointF> PointsOf(const TCaPointList& List)
{
    std::vector<GPointF> points;
    for (int i = 0; i < List.GetCount(); ++i)
        points.push_back(List.GetPoint(i)->GetGPointF());
    return points;
}

// Replaces the list's points by plan vertices at Points.
inline void SetPoints(TCaPointList& List, const std::vector<GPointF>& Points)
{
    List.Clear();
    for (const GPointF& p : Points)
        List.AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
}

inline std::string SavedText(TCaPersistentBaseItem& Item)
{
    TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// Hands the document's element to Target as an owner does with a child it made.
class TOwnerStandIn : public TObject, public ICaSAXElement {
public:
    explicit TOwnerStandIn(TCaPersistentBaseItem& Target) : FTarget(Target) {}
    int StartElement(std::string_view, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        TObject* none = nullptr;
        const int code = FTarget.StartElement({}, Attributes, none);
        Child = &FTarget;
        return code;
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }

private:
    TCaPersistentBaseItem& FTarget;
};

inline bool ReadInto(TCaPersistentBaseItem& Target, const std::string& Xml, std::string* Error = nullptr)
{
    TOwnerStandIn owner(Target);
    return kvld::ParseXmlBuffer(Xml, &owner, Error);
}

// A sheet owned by a root, so that the owner walk reaches it.
struct SheetOnRoot {
    TPlainList FRoot;
    TTestSheet* FSheet = FRoot.AddNew<TTestSheet>();
};

} // namespace kvld::test
