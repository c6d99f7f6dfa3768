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
    double HorzScale = 1;
    double VertScale = 1;
    double OriginX = 0;
    double OriginY = 0;
    GPointF AxisOrigin;
    std::int8_t RoundDigit = -5;

    double GetHorzScale() override { return HorzScale; }
    double GetVertScale() override { return VertScale; }
    double ImageToModelX(double X) override { return HorzScale * (X - OriginX); }
    double ImageToModelY(double Y) override { return VertScale * (Y - OriginY); }
    GPointF ModelToImage(const GPointF& P) override { return {P.X / HorzScale + OriginX, P.Y / VertScale + OriginY}; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return {P.X + AxisOrigin.X, P.Y + AxisOrigin.Y}; }
    std::int8_t GetRoundDigit() override { return RoundDigit; }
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
    TPlainList root;
    TTestSheet* sheet = root.AddNew<TTestSheet>();
};

} // namespace kvld::test
