#include "BusiModel/Steel/unCaSteelParam.h"

#include "BusiModel/Project/unCaProject.h"
#include "Library/BaseItem/unObjOperate.h"

#include <gtest/gtest.h>

#include <string>

// The parameter "单位换算系数" answers whatever its expression names with the
// factor from its units into the project's unit, never asking its list.
TEST(SteelParamUnitFactor, AnswersEveryReferenceWithTheFactorIntoTheProjectUnit)
{
    struct TCase {
        const char* FName;
        const char* FUnits;
        const char* FExpr;
        bool FInProject;
        const char* FResult;
    };
    const TCase cases[] = {
        {"单位换算系数", "米", "[任意]", true, "1000"},
        {"单位换算系数", "米", "2*[a]", true, "2000"},
        {"单位换算系数", "毫米", "[a]", true, "1"},
        {"单位换算系数", "米", "[a]", false, "1"},
        // Any other parameter resolves through its list, the factor included.
        {"b", "米", "2*[a]", true, "10"},
        {"b", "米", "[单位换算系数]", true, "错误"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.FName) + " " + c.FExpr);
        TCaProject project;
        project.SetUnit("毫米");
        auto list = kvld::MakeObject<TCaSteelParamList>();
        if (c.FInProject)
            list->SetOwner(&project);
        list->SetParam("a", "5");
        list->SetParam(c.FName, c.FExpr);
        list->FindParamByCode(c.FName)->SetUnits(c.FUnits);
        EXPECT_EQ(list->GetParamResult(c.FName), c.FResult);
    }
}
