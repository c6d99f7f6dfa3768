#pragma once
// A project of a fresh application context whose steel calculation settings
// are the shipped ones of the suite's program folder, answered to the bars
// through the rule mediator, with the program's scope separator.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "support/ProgramSeparator.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace kvld::test {

class TSteelSettingsScope : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldSettings = std::exchange(kvld::SteelState().FCalcSettings, &kvld::CurrentSteelCalcSettingQuery());
        // The program folder is the suite's until the test's context starts.
        const std::filesystem::path shipped = kvld::SteelSettingTemplateFolder() / "计算设置.xml";
        FContext.emplace().NewDocument();
        FSeparator.emplace();
        FList = GetCurSteelCalcSettingParamList();
        ASSERT_NE(FList, nullptr);
        ASSERT_EQ(FList->LoadFromFile(shipped), 0);
    }
    void TearDown() override
    {
        FSeparator.reset();
        if (FContext)
            FContext->CloseDocument();
        kvld::SteelState().FCalcSettings = FOldSettings;
    }

    void Set(const char* Code, const char* Value) { FList->FindByCode(Code)->SetValue(Value); }

    std::optional<TFreshAppContext> FContext;
    std::optional<TProgramSeparator> FSeparator;
    TCaSteelCalcSettingParamList* FList = nullptr;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
};

} // namespace kvld::test
