// The section an instance takes from its definition: made without the
// class's own steel rows where that is shown to change nothing, it must be
// written byte for byte as the plain copy is, for the library's section and
// for one whose steel rows the user changed.
#include "BusiModel/ComponentSets/kvldInstanceSectionCopy.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Written(TCaBaseParameterizeShape& Shape)
{
    kvld::TMemoryStream stream;
    Shape.SaveToStream(&stream);
    return stream.Text();
}

void ExpectSameCopies(TCaListParameterizeShape& Source, const std::string& Label)
{
    const std::unique_ptr<TCaBaseParameterizeShape> plain = kvld::CopyParameterizeShape(&Source);
    const std::unique_ptr<TCaBaseParameterizeShape> fast = kvld::CopyInstanceSection(&Source);
    ASSERT_TRUE(plain && fast) << Label;
    EXPECT_EQ(&fast->ClassInfo(), &Source.ClassInfo()) << Label;
    EXPECT_EQ(Written(*fast), Written(*plain)) << Label;
    EXPECT_EQ(Written(*fast), Written(Source)) << Label;
    EXPECT_EQ(fast->Calculate(), plain->Calculate()) << Label;
    EXPECT_EQ(Written(*fast), Written(*plain)) << Label << " (calculated)";
}

} // namespace

TEST(InstanceSectionCopy, WritesAsThePlainCopyForEveryClassItMakesBare)
{
    // Every section class copied bare, and one class that keeps the plain copy.
    for (const char* name : {"TCaRectangleParameterizeShape", "TCaWallCompParameterizeShape", "TCaRectangleGirderParameterizeShape", "TCaCrissCrossPillarParameterizeShape", "TCaDyHexagonPillarParameterizeShape", "TCaDyPentagonPillarParameterizeShape", "TCaDyzjHexagonPillarParameterizeShape", "TCaHexagonPillarParameterizeShape", "TCaLFormParameterizeShape", "TCaLcFormParameterizeShape", "TCaLeShapedParameterizeShape", "TCaOctagonPillarParameterizeShape", "TCaOneFormParameterizeShape", "TCaPentagonPillarParameterizeShape", "TCaRectangleBaseParameterizeShape", "TCaZShapedPillarParameterizeShape", "TCaRoundParameterizeShape"}) {
        TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(name);
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_EQ(kvld::CopiesWithoutOwnSteelRows(name), std::string_view(name) != "TCaRoundParameterizeShape");
        ExpectSameCopies(*stored, name);

        // The user's own steel rows, not the class's, reach the copy.
        const std::unique_ptr<TCaBaseParameterizeShape> edited = kvld::CopyParameterizeShape(stored);
        auto& own = dynamic_cast<TCaListParameterizeShape&>(*edited);
        TCaCompSteelParamList& steel = *own.GetSteelParamList();
        if (steel.Count() > 0) {
            steel.Items(0)->SetParamExpr("C8@100");
            steel.Items(0)->SetIsCompParamChanged(true);
        }
        steel.AddParam("附加筋", "附加筋", "2C12", "钢筋属性", ptText, etEditBox, "");
        steel.SetISLCE(!steel.GetISLCE());
        ExpectSameCopies(own, std::string(name) + " (edited)");
    }
}
