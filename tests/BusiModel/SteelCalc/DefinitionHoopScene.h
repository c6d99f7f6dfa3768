/*
 * Gives tests a steel list whose owner answers a single variable, while fake calculation settings
 * stay installed for the fixture's life. A test sets the grade on the owner, adds items through
 * the fixture and reads back their parameter expressions by name.
 */
#pragma once
// A beam definition whose seismic grade the test sets, owning a definition
// steel list, with a densification setting of two cases and the count method
// "向上取整" installed as the project's.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "FakeCalcSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace kvld::test {

// A definition whose parameter "抗震等级" the test sets.
class TGradedDefinition : public TCaBaseComponent {
public:
    bool GetVariableText(std::string_view Name, std::string& Text) override
    {
        // An empty grade returns false, the same answer as for an unknown name, and Text is
        // overwritten with an empty string in both cases.
        Text = Name == "抗震等级" ? FGrade : std::string();
        return !Text.empty();
    }
    std::string FGrade;
};

struct TDenseSettings : kvld::test::TFakeCalcSettings {
    TDenseSettings()
    {
        // FDense can be filled here because its member initialiser runs before the constructor
        // body.
        for (const char* value : {"max(2*h,500)", "max(1.5*h,500)"}) {
            auto option = kvld::MakeObject<TCaEditCalExprParam>();
            option->SetValue(value);
            FDense->GetEditCalExprList()->Add(option.release());
        }
        Values["框架梁箍筋、拉筋根数计算方式"] = "向上取整";
    }
    const TCaSteelCalcSettingParam* FindSettingByCode(std::string_view Code) const override
    {
        return Code == "箍筋加密长度" ? FDense.get() : nullptr;
    }
    std::unique_ptr<TCaSteelCalcSettingParam> FDense = kvld::MakeObject<TCaSteelCalcSettingParam>();
};

class DefinitionHoopScene : public ::testing::Test {
protected:
    void SetUp() override { FItems->SetOwner(&FOwner); }
    TCaSysSteel& AddItem(std::string_view Code, TSingleSteelType Type)
    {
        // AddSteel returns the index that Items then takes, and Code serves as both of its text
        // arguments.
        TCaSysSteel& item = *FItems->Items(FItems->AddSteel(Code, Code, soSystem));
        item.SetSteelType(Type);
        return item;
    }
    static std::string Param(const TCaBaseSteel& Item, std::string_view Name)
    {
        return Item.GetSteelParamList().GetParamExpr(Name);
    }

    // Members are destroyed in reverse order, so the list goes before the owner it was given in
    // SetUp, and the settings are uninstalled last.
    TDenseSettings FSettings;
    TGradedDefinition FOwner;
    std::unique_ptr<TCaSysSteelList> FItems = kvld::MakeObject<TCaSysSteelList>();
};

} // namespace kvld::test
