#pragma once
// The anchorage scene with the quantity report's stand-in adapter registered,
// a dictionary written into the test's template folder, and helpers that add
// components to the project's component list and templates to the folder.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "support/ReportFakes.h"

#include "AnchorReportScene.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// A "Print.dict" of the categories, each a name and its (variable, field,
// data type) entries, texts in UTF-8.
inline std::string DictionaryBytes(
    const std::vector<std::pair<std::string, std::vector<std::tuple<std::string, std::string, int>>>>& Categories)
{
    const auto text = [](const std::string& Text) {
        std::string out = "\x14";
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((Text.size() >> (8 * i)) & 0xFF);
        return out + Text;
    };
    const auto number = [](int Value) { return std::string{'\x02', static_cast<char>(Value)}; };
    std::string out = "\x01" + number(static_cast<int>(Categories.size()));
    for (const auto& [name, variables] : Categories) {
        out += text(name) + number(static_cast<int>(variables.size()));
        for (const auto& [variable, field, type] : variables)
            out += text(variable) + text(field) + number(type);
    }
    return out + std::string(1, '\0');
}

class TReportManagerScene : public TAnchorReportScene {
protected:
    void SetUp() override
    {
        TAnchorReportScene::SetUp();
        GetReportDataAdapterFactory().RegisterClass(TFakeEstimatingAdapter::StaticClassInfo());
        FEstimating = dynamic_cast<TFakeEstimatingAdapter*>(
            GetReportDataAdapterFactory().FindAdapter(TFakeEstimatingAdapter::StaticClassInfo()));
        ASSERT_NE(FEstimating, nullptr);
        FTemp.Write("program/报表/打印模板库/Print.dict",
                    DictionaryBytes({{"工程量",
                                      {{"工程量_序号", "ItemIndex", 1},
                                       {"工程量_名称", "Name", 0},
                                       {"工程量_数量", "Missing", 1},
                                       {"工程量_其它", "Missing", 2}}},
                                     {"机械锚固汇总表", {{"机械锚固汇总表_工程名称", "ProjectName", 0}}},
                                     {"无此报表", {{"无此报表_名称", "Name", 0}}}}));
    }
    void TearDown() override
    {
        GetReportDataAdapterFactory().UnregisterClass(TFakeEstimatingAdapter::StaticClassInfo());
        TAnchorReportScene::TearDown();
    }

    // A component of that name at the end of the project's component list.
    TCaComponent& ListedComponent(const char* Name)
    {
        TCaComponentList* list = FProject->GetComponentList();
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetOwner(list);
        list->Add(component);
        component->SetName(Name);
        return *component;
    }
    std::filesystem::path Template(const std::string& Relative, const std::string& Text)
    {
        return FTemp.Write("program/报表/打印模板库/" + Relative, Text);
    }

    TFakeEstimatingAdapter* FEstimating = nullptr;
};

} // namespace kvld::test
