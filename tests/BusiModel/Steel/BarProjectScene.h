#pragma once
// A project whose anchorage lookups answer what a test sets, holding
// components whose bars read the steel calculation settings a new project
// starts with.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kvld::test {

// A project that answers set lengths and records the kind it was asked for.
class TTableProject : public TCaProject {
public:
    double FLa = 0, FCoefficient = 0, FLab = 0, FLabE = 0;
    std::string FGrade = "非抗震";
    std::string FCategory, FSubClass, FConcrete, FDiameter;

    double GetAnchorLengthByKind(std::string_view Diameter, std::string_view, std::string_view Concrete,
                                 std::string_view, std::string_view SubClass, std::string_view Category) override
    {
        Record(Diameter, Category, SubClass);
        FConcrete = Concrete;
        return FLa;
    }
    double GetAnchorLengthEByKind(std::string_view Diameter, std::string_view Grade, std::string_view Concrete,
                                  std::string_view Floor, std::string_view SubClass, std::string_view Category) override
    {
        return GetAnchorLengthByKind(Diameter, Grade, Concrete, Floor, SubClass, Category);
    }
    double GetAnchorCoefficient(std::string_view Diameter, std::string_view, std::string_view, std::string_view,
                                std::string_view SubClass, std::string_view Category) override
    {
        Record(Diameter, Category, SubClass);
        return FCoefficient;
    }
    double GetBasicAnchorLength(std::string_view Diameter, std::string_view, std::string_view,
                                std::string_view SubClass, std::string_view Category) override
    {
        Record(Diameter, Category, SubClass);
        return FLab;
    }
    double GetBasicAnchorLengthE(std::string_view Diameter, std::string_view, std::string_view,
                                 std::string_view SubClass, std::string_view Category) override
    {
        Record(Diameter, Category, SubClass);
        return FLabE;
    }
    std::string GetSeismicGradeOfKind(std::string_view) override { return FGrade; }

private:
    void Record(std::string_view Diameter, std::string_view Category, std::string_view SubClass)
    {
        FDiameter = Diameter;
        FCategory = Category;
        FSubClass = SubClass;
    }
};

class TBarProjectScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        FOldSettings = std::exchange(kvld::SteelState().FCalcSettings, &kvld::CurrentSteelCalcSettingQuery());
        // The shipped settings of the suite's program folder, read into a
        // project of a context of the test's own.
        const std::filesystem::path shipped = kvld::SteelSettingTemplateFolder() / "计算设置.xml";
        FContext.emplace().NewDocument();
        FSeparator.emplace();
        FSettings = GetCurSteelCalcSettingParamList();
        ASSERT_NE(FSettings, nullptr);
        ASSERT_EQ(FSettings->LoadFromFile(shipped), 0);
        FProject = kvld::MakeObject<TTableProject>();
    }
    void TearDown() override
    {
        FProject.reset();
        FSeparator.reset();
        if (FContext)
            FContext->CloseDocument();
        kvld::SteelState().FCalcSettings = FOldSettings;
    }

    // A component of the kind in the project, with its concrete grade.
    TCaComponent& NewComponent(const char* Category, const char* SubClass)
    {
        auto component = kvld::MakeObject<TCaComponent>();
        component->SetCompCategory(Category);
        component->SetCompSubClass(SubClass);
        TCaComponent& added = *component;
        FProject->AdoptList(component.release());
        if (TCaCompParamList* params = added.GetParamList())
            params->AddParam("砼强度等级", "砼强度等级", etEditBox, pitInput, ptText, "其它", false, "C35");
        return added;
    }
    // A bar of the kind in the steel of a new component of the same kind.
    template <class TBar = TCaBaseCompSteel>
    TBar& BarOf(const char* Category, const char* SubClass, const char* Diameter)
    {
        return AddBar<TBar>(NewComponent(Category, SubClass), Diameter);
    }
    // A bar of the component's kind in its steel.
    template <class TBar = TCaBaseCompSteel> TBar& AddBar(TCaComponent& Component, const char* Diameter)
    {
        auto& steel = dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        auto bar = kvld::MakeObject<TBar>();
        bar->SetOwner(list);
        bar->SetCompCategory(Component.GetCompCategory());
        bar->SetCompSubClass(Component.GetCompSubClass());
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelLevel("C");
        TBar& added = *bar;
        list->Add(bar.release());
        return added;
    }
    // A new setting of the code whose options are the cases, first to last.
    TCaSteelCalcSettingParam& AddSetting(const char* Code, const char* Value,
                                         std::initializer_list<std::pair<const char*, const char*>> Cases)
    {
        auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
        setting->SetCode(Code);
        setting->SetValue(Value);
        for (const auto& [key, value] : Cases) {
            auto option = kvld::MakeObject<TCaEditCalExprParam>();
            option->SetCode(key);
            option->SetValue(value);
            setting->GetEditCalExprList()->Add(option.release());
        }
        TCaSteelCalcSettingParam& added = *setting;
        // Ahead of a shipped row of the same code, which lookups would find first.
        FSettings->Insert(0, setting.release());
        return added;
    }
    void SetSetting(const char* Code, const char* CalcType, const char* Value)
    {
        TCaSteelCalcSettingParam* setting =
            CalcType ? FSettings->FindByCodeAndCalcType(Code, CalcType) : FSettings->FindByCode(Code);
        ASSERT_NE(setting, nullptr) << Code;
        setting->SetValue(Value);
    }

    std::optional<kvld::test::TFreshAppContext> FContext;
    // The context's evaluator, once it is there.
    std::optional<kvld::test::TProgramSeparator> FSeparator;
    TCaSteelCalcSettingParamList* FSettings = nullptr;
    std::unique_ptr<TTableProject> FProject;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
};

// Reads a bar's element with the attributes; false when reading fails.
inline bool ReadBarElement(TCaBaseCompSteel& Bar, std::string_view Attributes)
{
    TElementHolder holder(Bar, "CompSteel");
    return holder.Read("<CompSteel " + std::string(Attributes) + "></CompSteel>");
}

// The bar's answer to the name, which it must know.
inline double Variable(TCaBaseCompSteel& Bar, const char* Name)
{
    double value = -1;
    std::string unit;
    EXPECT_TRUE(Bar.GetVariableValue(Name, value, unit)) << Name;
    return value;
}

} // namespace kvld::test
