// The new component wizard without its window: the word, name and caption of
// each digitizer type, the kind lists, the checks on "下一步>" and "完成" and
// the working definition it fills.
#include "Forms/BoardDialogs/kvldNewDigitizerWizard.h"

#include "Forms/ComponentSet/ComponentSetScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds a small tree of kinds to the project and records the messages the wizard shows. Each test
// makes its own wizard on FProject, sets the digitizer type first, since that fills the name and
// the kind lists, and then presses the page buttons.
class NewDigitizerWizard : public kvld::test::ComponentSetScene {
protected:
    NewDigitizerWizard()
    {
        // 土建 is registered first, so it is the specialty a new wizard starts on unless the type
        // asks for another. The order of the two 墙 entries likewise decides the first subclass.
        TCaCompBusiType& types = FProject.GetCompTypeList();
        types.AddCompSubClass("土建", "墙", "砼墙");
        types.AddCompSubClass("土建", "墙", "砖墙");
        types.AddCompSubClass("其它", "便签构件", "便签构件");
    }
    ~NewDigitizerWizard() override { kvld::SetNotifier(FPrevious); }

    // Gives the messages in the order shown, from the whole test or since FMessages was last
    // cleared.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }

    kvld::TRecordingNotifier FNotifier;
    // Installs the recorder and keeps the notifier it replaces. The destructor puts that one back
    // before the members go, so the global pointer never refers to a destroyed recorder.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
};

TEST_F(NewDigitizerWizard, EachTypeNamesTheWizardAndTheNewDefinition)
{
    struct TCase {
        int Type;
        const char* Caption;
    };
    // Type 5 has no word of its own in the wizard, which leaves the bare prefix 新.
    for (const TCase& c : {TCase{1, "新点"}, TCase{2, "新线"}, TCase{3, "新线段"}, TCase{4, "新面积"},
                           TCase{8, "新便签"}, TCase{5, "新"}}) {
        kvld::TNewDigitizerWizard wizard(&FProject);
        wizard.SetDigitizerType(c.Type);
        EXPECT_EQ(wizard.GetCaption(), c.Caption) << c.Type;
        EXPECT_EQ(wizard.GetName(), c.Caption) << c.Type;
    }
    // The kind lists start on their first entries; the colour is the default
    // of the chosen category.
    kvld::TNewDigitizerWizard wizard(&FProject);
    wizard.SetDigitizerType(1);
    EXPECT_EQ(wizard.GetSpecs(), (std::vector<std::string>{"土建", "其它"}));
    EXPECT_EQ(wizard.GetSpec(), "土建");
    EXPECT_EQ(wizard.GetCategory(), "墙");
    // 其它 at the end was not registered by the fixture for 墙; the list offers it in addition to the
    // project's own subclasses.
    EXPECT_EQ(wizard.GetSubClasses(), (std::vector<std::string>{"砼墙", "砖墙", "其它"}));
    EXPECT_EQ(wizard.GetSubClass(), "砼墙");
    EXPECT_EQ(wizard.GetColor(), TCaColorBuild::GetColorByName("墙"));
}

TEST_F(NewDigitizerWizard, ANoteTakesTheSpecialtyOtherAndTheNoteRows)
{
    kvld::TNewDigitizerWizard wizard(&FProject);
    // Type 8 overrides the usual start on the first entry: the specialty becomes 其它 although 土建
    // comes first.
    wizard.SetDigitizerType(8);
    EXPECT_EQ(wizard.GetSpec(), "其它");
    EXPECT_EQ(wizard.GetCategory(), "便签构件");
    ASSERT_TRUE(wizard.WelcomePageNextButtonClick());
    std::vector<std::string> codes;
    TCaCompParamList& params = *wizard.GetResultTemplate()->GetParamList();
    for (int i = 0; i < params.Count(); ++i)
        codes.push_back(params.Items(i)->GetCode());
    // Compares the whole list, so an extra, missing or moved parameter row fails the test.
    EXPECT_EQ(codes, (std::vector<std::string>{"构件名称", "位置", "清单工程量", "定额工程量", "数字化类型", "图形颜色"}));
    EXPECT_EQ(wizard.GetResultTemplate()->GetDigitizerType(), DtNote);
}

TEST_F(NewDigitizerWizard, TheNameIsCheckedOnTheCurrentFloorOnNextAndAgainOnFinish)
{
    // Q1 and Q2 are of the same kind and differ in their floor, so only the floor can explain why
    // one name is refused and the other accepted.
    OnFloor(FSheet, "Q1", "墙", "砼墙");
    OnFloor(FSecond, "Q2", "墙", "砼墙");
    kvld::TNewDigitizerWizard wizard(&FProject);
    wizard.SetDigitizerType(2);

    wizard.SetName("  ");
    EXPECT_FALSE(wizard.WelcomePageNextButtonClick());
    // The name is trimmed and compared without regard to case, so "q1 " collides with Q1. The
    // message quotes the trimmed text as typed, not the existing name.
    wizard.SetName("q1 ");
    EXPECT_FALSE(wizard.WelcomePageNextButtonClick());
    EXPECT_FALSE(wizard.IsPropertiesPageEnabled());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"构件名称不能为空！", "构件分类:“q1”已经存在，请修改！"}));

    // A name used only on another floor is free here.
    wizard.SetName(" Q2 ");
    wizard.SetDescription("外墙");
    ASSERT_TRUE(wizard.WelcomePageNextButtonClick());
    EXPECT_TRUE(wizard.IsPropertiesPageEnabled());
    // The set and its template are the wizard's working definition. Next copies the trimmed name,
    // the notes, the kinds and the colour into them.
    TCaComponentSet& made = *wizard.GetResultSet();
    TCaTemplateComponent& pattern = *wizard.GetResultTemplate();
    EXPECT_EQ(made.GetName(), "Q2");
    EXPECT_EQ(pattern.GetName(), "Q2");
    EXPECT_EQ(pattern.GetNotes(), "外墙");
    EXPECT_EQ(made.GetCompSpec(), "土建");
    EXPECT_EQ(made.GetCompCategory(), "墙");
    EXPECT_EQ(made.GetCompSubClass(), "砼墙");
    EXPECT_EQ(made.GetColor(), static_cast<std::uint32_t>(wizard.GetColor()));
    EXPECT_EQ(pattern.GetDigitizerType(), DtLines);
    EXPECT_EQ(&pattern, made.GetCurrentTemplate());
    // The count of 2 comes from the two OnFloor calls above.
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), 2) << "nothing is added to the project";

    // The name edited in the property frame is checked again.
    FNotifier.FMessages.clear();
    // Finish takes the name from this parameter rather than from the first page, so a name that
    // passed on Next can still be refused here. Once accepted, it is copied to the set as well, as
    // Q3 shows.
    pattern.GetParamList()->FindParamByCode("构件名称")->SetParamExpr("Q1");
    EXPECT_FALSE(wizard.PropertiesPageFinishButtonClick());
    EXPECT_EQ(Texts(), std::vector<std::string>{"构件分类:“Q1”已经存在，请修改！"});
    pattern.GetParamList()->FindParamByCode("构件名称")->SetParamExpr("Q3");
    EXPECT_TRUE(wizard.PropertiesPageFinishButtonClick());
    EXPECT_EQ(made.GetName(), "Q3");
}

TEST_F(NewDigitizerWizard, EmptyKindsAreRefusedInOrder)
{
    kvld::TNewDigitizerWizard wizard(&FProject);
    wizard.SetDigitizerType(4);
    // The kinds are emptied from the innermost outwards. Each press reports the one emptied last
    // although the subclass was already empty, which shows that the specialty is checked first,
    // then the category, then the subclass.
    wizard.cbbSubClassChange("");
    EXPECT_FALSE(wizard.WelcomePageNextButtonClick());
    wizard.cbbCategoryChange("");
    EXPECT_FALSE(wizard.WelcomePageNextButtonClick());
    wizard.cbbSpecChange("");
    EXPECT_FALSE(wizard.WelcomePageNextButtonClick());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"构件小类：构件小类不能为空，请补充！", "构件大类：构件大类不能为空，请补充！",
                                                 "专业类别：不能为空，请补充！"}));
}

TEST_F(NewDigitizerWizard, TheQuantityMeasuresWhatTheTypeDraws)
{
    for (const auto& [type, expr] : {std::pair{1, "[顶点数]"}, std::pair{2, "[总线长]"}, std::pair{3, "[总线长]"},
                                     std::pair{4, "[面积]"}}) {
        kvld::TNewDigitizerWizard wizard(&FProject);
        wizard.SetDigitizerType(type);
        TCaCompParamList& params = *wizard.GetResultTemplate()->GetParamList();
        // The row has to exist before Next, because that step writes the expression. It starts out
        // empty, so the value found afterwards comes from the wizard: a point counts vertices,
        // both line types take the total length, an area its surface.
        params.AddParam("工程量", "工程量", etEditBox, pitCommon, ptNumber, "", false, "");
        ASSERT_TRUE(wizard.WelcomePageNextButtonClick());
        EXPECT_EQ(params.FindParamByCode("工程量")->GetParamExpr(), expr) << type;
    }
}

} // namespace
