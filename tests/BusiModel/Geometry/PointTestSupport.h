#pragma once
// Stand-ins and helpers of the point tests: the point classes registered for the
// test's lifetime, a drawing sheet with chosen scales and origin, and saving to text.
#include "BusiModel/BluePrint/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldStream.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>

namespace kvld::test {

// A drawing sheet: ImageToModel is scale x (value - origin).
class TTestSheet : public TPlainList, public ICaBluePrint {
    KVLD_CLASS(TTestSheet, TPlainList)

public:
    double HorzScale = 1;
    double VertScale = 1;
    double OriginX = 0;
    double OriginY = 0;

    double GetHorzScale() override { return HorzScale; }
    double GetVertScale() override { return VertScale; }
    double ImageToModelX(double X) override { return HorzScale * (X - OriginX); }
    double ImageToModelY(double Y) override { return VertScale * (Y - OriginY); }
};

KVLD_DEFINE_CLASS_INLINE(TTestSheet, TPlainList, nullptr, {})

// Registers the point classes for each test, as start-up does.
class PointClassesTest : public ::testing::Test {
protected:
    PointClassesTest() { RegisterPointClasses(); }
    ~PointClassesTest() override { UnregisterPointClasses(); }
};

inline std::string SavedText(TCaPersistentBaseItem& Item)
{
    TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// A sheet owned by a root, so that the owner walk reaches it.
struct SheetOnRoot {
    TPlainList root;
    TTestSheet* sheet = root.AddNew<TTestSheet>();
};

} // namespace kvld::test
