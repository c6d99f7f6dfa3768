// The references a component makes to its section ("[参数图!高]") and the
// references the shipped library and section shapes hold are read with the
// separator the program starts its shared evaluator with: a component reads
// its section's figures through them.
#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "support/TempFolder.h"
#include "DrawnKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kShippedData = fs::path(KVLD_RESOURCES) / "系统数据";

// A copy of the shipped section shape of the kind as the program reads it,
// its size parameter Code set to Value.
std::unique_ptr<TCaBaseParameterizeShape> ShippedSection(const char* Category, const char* SubClass, const char* Name,
                                                         const char* Code, const char* Value)
{
    TCaParameterizeShapeStore store(kShippedData);
    store.LoadAll();
    TCaListParameterizeShape* shipped = store.FindShape(Category, SubClass, Name);
    if (!shipped)
        return nullptr;
    shipped->GetShapeParamList()->SetParamExprByCode(Code, Value);
    shipped->Calculate();
    return kvld::CopyParameterizeShape(shipped);
}

double NumberOf(TCaBaseComponent& Component, const char* Code)
{
    TCaCompParam* param = Component.GetParamList()->FindParamByCode(Code);
    if (!param) {
        ADD_FAILURE() << Code;
        return -1;
    }
    return param->GetParamValue().AsDouble();
}

} // namespace

// A beam's height for the deductions is its section's height: a 框架梁 drawn
// with the shipped rectangle 300 x 650, its span counted as supported, reads 梁高 =
// [参数图!高] = 650 mm after the project's recalculation, whatever its own row
// held before (500). A beam without a section has no height to read there and
// keeps its own row.
TEST(SectionReferences, ABeamsHeightForTheDeductionsIsItsSectionsHeight)
{
    struct TCase {
        bool FSection;
        const char* FExpr;
        double FHeight;
    };
    for (const TCase& c : {TCase{true, "[参数图!高]", 650}, TCase{false, "500", 500}}) {
        SCOPED_TRACE(c.FSection);
        kvld::test::TProjectScene scene;
        TCaProject& project = scene.FProject;
        const kvld::test::TDrawnKind beam{"KL1", "梁", "框架梁", "C30", "线", "总线长", "LinearTotal",
                                          {}, {{"梁高", "500", "mm"}}};
        TCaBluePrintComponent* beams = kvld::test::AddDrawnKind(project, beam);
        if (c.FSection) {
            std::unique_ptr<TCaBaseParameterizeShape> section = ShippedSection("梁", "框架梁", "矩形", "h", "650");
            ASSERT_NE(section, nullptr);
            beams->SetParameterizeShape(std::move(section));
        }
        TCaBluePrint* sheet = scene.AddSheet({1});
        scene.PlaceOnFloors(*beams, {1});
        kvld::test::DrawOnSheet(*sheet, *beams, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});

        TCaComponent* placed = beams->GetFloorComponent(0);
        ASSERT_EQ(placed->GetSpanSupportKind("1"), 0);
        EXPECT_EQ(project.RecalculateAll(), 0);
        EXPECT_EQ(placed->GetParamList()->GetParamExprByCode("梁高"), c.FExpr);
        EXPECT_DOUBLE_EQ(NumberOf(*placed, "梁高"), c.FHeight);
        // Another recalculation keeps it.
        EXPECT_EQ(project.RecalculateAll(), 0);
        EXPECT_DOUBLE_EQ(NumberOf(*placed, "梁高"), c.FHeight);
    }
}

// A round hole reaches from its bottom up by its section's width: 顶标高 :=
// [底标高]+[参数图!宽]; with the shipped round hole of diameter 600 and a
// bottom at 900 the top is at 1500.
TEST(SectionReferences, ARoundHolesTopIsItsBottomRaisedByItsSectionsWidth)
{
    kvld::test::TProjectScene scene;
    TCaProject& project = scene.FProject;
    const kvld::test::TDrawnKind hole{"D1", "门窗洞口", "洞", nullptr, "点", "面积", "Area", {},
                                      {{"底标高", "900", "mm"}, {"顶标高", "0", "mm"}}};
    TCaComponentSet* definition = kvld::test::DefineDrawnKind(project, hole);
    std::unique_ptr<TCaBaseParameterizeShape> section = ShippedSection("门窗洞口", "洞", "圆形", "D", "600");
    ASSERT_NE(section, nullptr);
    definition->SetParameterizeShape(std::move(section));
    ASSERT_EQ(definition->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("顶标高"), "[底标高]+[参数图!宽]");

    // Placed as the board places one: an instance of the definition with the
    // definition's section.
    TCaBluePrintComponent* placed = definition->AddNewInstance();
    ASSERT_NE(placed, nullptr);
    placed->SetOwner(project.GetBluePrintComponentList());
    project.GetBluePrintComponentList()->Add(placed);
    scene.PlaceOnFloors(*placed, {1});
    TCaComponent* onFloor = placed->GetFloorComponent(0);
    onFloor->GetParamList()->CalculateAll();
    EXPECT_DOUBLE_EQ(NumberOf(*onFloor, "顶标高"), 1500);
}

// Every scope reference the shipped component libraries and section shapes
// hold is written with the program's separator; "[参数图.断面面积]" would read
// an unknown field and give nothing.
TEST(SectionReferences, TheShippedDataSeparatesScopesAsTheProgramReadsThem)
{
    ASSERT_EQ(kvld::SharedCalcObj().ScopeSeparator(), kvld::kCalcScopeSeparator);
    const fs::path libraries = kShippedData / "构件库" / "系统构件库" / "文件";
    const fs::path shapes = kShippedData / "参数化图形" / "系统";
    int files = 0;
    int references = 0;
    for (const fs::path& folder : {libraries, shapes})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".xml")
                continue;
            ++files;
            const std::string text = kvld::test::TTempFolder::Read(entry.path());
            for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
                const std::size_t close = text.find_first_of("[]", open + 1);
                if (close == std::string::npos || text[close] != ']')
                    continue;
                const std::string inner = text.substr(open + 1, close - open - 1);
                if (inner.find('!') != std::string::npos)
                    ++references;
                // A scope word, a dot, a name; numbers such as [1.5] are no references.
                const bool dotted = inner.find('.') != std::string::npos
                                    && inner.find_first_not_of("0123456789.") != std::string::npos;
                EXPECT_FALSE(dotted) << entry.path().filename() << ": [" << inner << "]";
            }
        }
    EXPECT_GT(files, 70);
    EXPECT_GT(references, 1000);
}
