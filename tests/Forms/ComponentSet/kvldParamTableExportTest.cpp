// "ParamTable.txt" from a small library: sorted lines category:sub-class:
// code=kind, the first occurrence of a key winning, "图形信息" left out; the
// file is written whole in GBK with CR LF.
#include "Forms/ComponentSet/kvldParamTableExport.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"
#include "Platform/Core/kvldEncoding.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TCaSysComponent& AddComponent(TCaSysComponentSet& Set)
{
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName(Set.GetName());
    Set.Add(component);
    return *component;
}

TEST(ParamTableExport, SortedLinesFirstOccurrenceWinsAndTheFileIsGbk)
{
    TCaNonUndoableScope editing;
    auto deductions = kvld::MakeObject<TCaComponentDeductionCalcParamList>();
    deductions->GetDefaultItem()->AddParamCode("扣减宽");
    auto store = kvld::MakeObject<TCaComponentStore>();
    TCaSysComponentSet& walls = *kvld::test::AddStoreSet(*store, "M1墙", "建筑工程", "墙", "砌体墙", true);
    TCaSysComponent& first = AddComponent(walls);
    kvld::test::AddParam(first, "扣减宽", "240", ptNumber, "几何属性");
    kvld::test::AddParam(first, "顶标高", "3", ptText, "几何属性");
    kvld::test::AddParam(first, "厚度", "240", ptNumber, "几何属性");
    kvld::test::AddParam(first, "材质", "砖", ptText, "施工属性");
    kvld::test::AddParam(first, "Shape", "", ptText, "图形信息");
    // The same key again, of another type: the first one's kind stays.
    TCaSysComponent& second = AddComponent(walls);
    kvld::test::AddParam(second, "材质", "1", ptNumber, "施工属性");
    TCaSysComponentSet& beams = *kvld::test::AddStoreSet(*store, "KL1", "结构工程", "梁", "框架梁", true);
    kvld::test::AddParam(AddComponent(beams), "Width", "300", ptNumber, "几何属性");

    const std::vector<std::string> lines = kvld::ParamTableLines(*store, *deductions);
    // In the order of the ANSI code page: by reading.
    EXPECT_EQ(lines, (std::vector<std::string>{"梁:框架梁:Width=7", "墙:砌体墙:材质=8", "墙:砌体墙:顶标高=6",
                                               "墙:砌体墙:厚度=7", "墙:砌体墙:扣减宽=6"}));

    kvld::test::TTempFolder dir;
    const auto file = dir.Path() / "ParamTable.txt";
    kvld::SaveParamTable(file, {"墙:砌体墙:材质=8", "a=7"});
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, kvld::Utf8ToGbk("墙:砌体墙:材质=8") + "\r\na=7\r\n");
}

} // namespace
