// The beam recognition command's own rules: the beam kind from the name
// code, the definitions it finds again or makes, the options it reads, and
// where the texts of a label go in the girder labels.
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "support/OrthoAxisNet.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts the command on the scene's first floor sheet, so a test can ask for beam definitions at
// once. Size and Steel read a definition's section back as text, which lets the tests compare it
// with what the label said.
class GirderDistinguishCommand : public kvld::test::PlanMediatorScene {
protected:
    GirderDistinguishCommand()
    {
        kvld::test::LoadShippedSystemLibrary();
        // The bar checks know the diameters of the project's steel weights.
        for (const char* diameter : {"8", "12", "20", "22", "25"})
            FProject.GetProjectSettingsMngrs()->GetSteelProportionList()->AddProportion(diameter, "1", "1", "普通钢筋");
        // The mediator needs its sheet before the command gets the mediator, and both must be in
        // place before the command starts.
        FMediator.SetBluePrint(FSheet);
        FCommand.SetMediator(&FMediator);
        FCommand.Start();
    }
    static std::string Size(TCaComponentSet& Set, const char* Code)
    {
        auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
        // The question mark marks a section of an unexpected class. An empty start value could be
        // mistaken for a parameter that exists but has no text.
        std::string text = "?";
        if (section)
            section->GetShapeParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    static std::string Steel(TCaComponentSet& Set, const char* Code)
    {
        auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
        std::string text = "?";
        if (section)
            section->GetSteelParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    // Counts the definitions of the whole project, over all floors.
    int Count() const { return FProject.GetComponentSetList()->GetCount(); }

    TCaImageMediator FMediator;
    TCaGirderDistinguishCommand FCommand;
};

TEST_F(GirderDistinguishCommand, TheNameCodeGivesKindClassAndFoundationFlag)
{
    // The rows cover lower case (wkl2), codes that contain one another (L3, KL1, WKL and LL1), and
    // Q1, which has no beam code and falls back to the frame beam. The foundation flag goes with
    // the foundation beam class, so JZL1 and CTL2 are the only rows that have it.
    struct TCase {
        const char* Name;
        const char* Kind;
        const char* Class;
        bool Foundation;
    };
    for (const TCase& c : {TCase{"KL1", "框架梁", "框架梁", false}, TCase{"wkl2", "屋面框架梁", "框架梁", false},
                           TCase{"L3", "非框架梁", "框架梁", false}, TCase{"JZL1", "基础主梁", "基础梁", true},
                           TCase{"CTL2", "承台梁", "基础梁", true}, TCase{"LL1", "连梁", "连梁", false},
                           TCase{"Q1", "框架梁", "框架梁", false}}) {
        // One command object resolves all the names in turn, so each call must overwrite kind,
        // class and flag. LL1 after CTL2 would otherwise keep the foundation flag.
        FCommand.ResolveKind(c.Name);
        EXPECT_EQ(FCommand.GetKind(), c.Kind) << c.Name;
        EXPECT_EQ(FCommand.GetKindClass(), c.Class) << c.Name;
        EXPECT_EQ(FCommand.IsFoundation(), c.Foundation) << c.Name;
    }
}

TEST_F(GirderDistinguishCommand, ABeamNameHasOneDefinitionOnItsFloorWithTheLabelledSection)
{
    auto lable = kvld::MakeObject<TCaGirderLable>();
    lable->SetHoopSteel("A8@100/200(2)");
    lable->SetTopSteel("2C25");
    lable->SetDownSteel("4C25");
    // The height comes before the width in this call: 600, 300 becomes b = 300 and h = 600 below.
    TCaComponentSet* kl1 = FCommand.GetGirderSet("KL1", "3", *lable, 600, 300);
    ASSERT_NE(kl1, nullptr);
    EXPECT_EQ(kl1->GetName(), "KL1");
    EXPECT_EQ(kl1->GetCompSubClass(), "框架梁");
    EXPECT_EQ(kl1->GetFloorIDPath(), FSheet->GetMapToFloor()->GetIDPath());
    ASSERT_NE(kl1->GetParameterizeShape(), nullptr);
    EXPECT_EQ(std::string(kl1->GetParameterizeShape()->ClassName()), "TCaRectangleGirderParameterizeShape");
    EXPECT_EQ(Size(*kl1, "b"), "300");
    EXPECT_EQ(Size(*kl1, "h"), "600");
    EXPECT_EQ(Steel(*kl1, "箍筋"), "A8@100/200(2)");
    EXPECT_EQ(Steel(*kl1, "上部通长筋"), "2C25");
    EXPECT_EQ(Steel(*kl1, "下部通长筋"), "4C25");
    // The size differs, 700 by 250, but only the name and the floor decide, so the first
    // definition comes back and the count stays at 1.
    EXPECT_EQ(FCommand.GetGirderSet("KL1", "3", *lable, 700, 250), kl1) << "found again by name";
    EXPECT_EQ(Count(), 1);

    // A foundation beam reads its label's bars crosswise.
    TCaComponentSet* jzl = FCommand.GetGirderSet("JZL1", "2", *lable, 800, 400);
    ASSERT_NE(jzl, nullptr);
    EXPECT_EQ(jzl->GetCompSubClass(), "基础梁");
    // The label holds 2C25 as top and 4C25 as bottom steel. For KL1 they went in as they stand;
    // here the bottom text lands in the upper bars and the top text in the lower ones.
    EXPECT_EQ(Steel(*jzl, "上部通长筋"), "4C25");
    EXPECT_EQ(Steel(*jzl, "下部通长筋"), "2C25");

    // Another floor makes its own definition of the name.
    TCaBluePrint* upper = kvld::test::AddFloorSheet(FProject, "2");
    // The project's current sheet and the mediator's sheet are switched together, so that both
    // point to the same floor.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(upper->GetID());
    FMediator.SetBluePrint(upper);
    TCaComponentSet* above = FCommand.GetGirderSet("KL1", "3", *lable, 600, 300);
    ASSERT_NE(above, nullptr);
    EXPECT_NE(above, kl1);
    // The three are KL1 and JZL1 on the first floor and KL1 on the second.
    EXPECT_EQ(Count(), 3);
}

// A recognised beam that the board refuses to place is named, not skipped in
// silence (here the sheet has no axis net yet).
TEST_F(GirderDistinguishCommand, ABeamTheBoardRefusesIsToldByName)
{
    auto lable = kvld::MakeObject<TCaGirderLable>();
    TCaComponentSet* kl1 = FCommand.GetGirderSet("KL1", "3", *lable, 600, 300);
    ASSERT_NE(kl1, nullptr);
    // The beam is described by hand, 5000 long on a horizontal line, so the refusal comes from the
    // placing step and not from recognition.
    kvld::girder::TCaGirderObject girder;
    girder.AxisStart = {0, 0};
    girder.AxisEnd = {5000, 0};
    kvld::TRecordingNotifier notifier;
    // The recorder is a local object, so the previous notifier has to be put back before the test
    // ends, or the global one would point to a destroyed object.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    EXPECT_EQ(FCommand.PlaceGirderShape(*kl1, girder), nullptr);
    kvld::SetNotifier(previous);
    // This has to stop the test when nothing was reported, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(notifier.FMessages.empty());
    EXPECT_EQ(notifier.FMessages.back().FText, "生成梁错误！KL1");
}

TEST_F(GirderDistinguishCommand, HintsAndTheShippedBeamOptions)
{
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上梁边线、梁标注（识别梁之前请先识别支座，否则无法正确识别变截面）");
    // The four values come from the loaded options, so they are read explicitly before they are
    // compared.
    FCommand.ReadSettings();
    EXPECT_EQ(FCommand.GetMaxWidth(), 1000);
    EXPECT_EQ(FCommand.GetSupportExtend(), 300);
    EXPECT_EQ(FCommand.GetLeaderExtend(), 100);
    EXPECT_EQ(FCommand.GetBeamExtend(), 300);
}

TEST_F(GirderDistinguishCommand, LabelTextsAreTestedAndNormalised)
{
    // Letters become capitals, and the full-width semicolon and brackets become their ASCII forms.
    // The later steps can then split at one kind of semicolon and look for one kind of bracket.
    EXPECT_EQ(TCaGirderDistinguishCommand::NormalizeLabelText("2c25；4c25（2）"), "2C25;4C25(2)");
    for (const char* steel : {"2C25;4C25", "A8@100(2)", "G4C12", "6C25 4/2"})
        EXPECT_TRUE(TCaGirderDistinguishCommand::IsSteelText(steel)) << steel;
    // A text that begins like a bar text can still be refused: 2C25(+1) is no steel text, while
    // 6C25 4/2 with its split into rows is one.
    for (const char* other : {"", "KL1(3) 300x600", "250X500", "(-0.050)", "2C25(+1)", "L1"})
        EXPECT_FALSE(TCaGirderDistinguishCommand::IsSteelText(other)) << other;
    // The number counts only when its brackets follow the hoop text; brackets in front of it give
    // an empty result.
    EXPECT_EQ(TCaGirderDistinguishCommand::ExtractLimbs("A8@100(2)"), "2");
    EXPECT_EQ(TCaGirderDistinguishCommand::ExtractLimbs("(2)A8@100"), "");
}

TEST_F(GirderDistinguishCommand, AnUpperTextGoesToTheSupportItStandsNearOrTheMiddle)
{
    // The two distances are compared with the quarter of the span, 1050. At 800 and 1200 only the
    // first is within it, so the text goes left; 1200 and 800 mirror this. At 1100 and 1100
    // neither is within it, and at 1000 and 1050 both are, so the text goes to the middle. A text
    // wholly in brackets goes to the middle whatever the distances, as 100 and 3300 show.
    struct TCase {
        double A;
        double B;
        const char* Text;
        const char* Field;
    };
    // A span of 4200: a quarter is 1050.
    for (const TCase& c : {TCase{100, 3300, "6C25 4/2", "LeftBearingSteel"},
                           TCase{3300, 100, "6C25 4/2", "RightBearingSteel"},
                           TCase{1100, 1100, "6C25 4/2", "ErectionSteel"},
                           TCase{1000, 1050, "6C25 4/2", "ErectionSteel"},
                           TCase{800, 1200, "6C25 4/2", "LeftBearingSteel"},
                           TCase{1200, 800, "6C25 4/2", "RightBearingSteel"},
                           TCase{100, 3300, "(2C12)", "ErectionSteel"}})
        EXPECT_STREQ(TCaGirderDistinguishCommand::TopTextField(c.Text, c.A, c.B, 4200), c.Field)
            << c.A << " " << c.B << " " << c.Text;
}

TEST_F(GirderDistinguishCommand, CollectiveTextsFillTheCollectiveLabel)
{
    auto lable = kvld::MakeObject<TCaGirderLable>();
    // The kind has to be resolved before any text is applied, because it decides which half of a
    // pair is the top steel.
    FCommand.ResolveKind("KL1");
    // One hoop text fills two fields: the whole text and, from its brackets, the number of limbs.
    FCommand.ApplyCollectiveText("A8@100/200(2)", lable.get());
    // For a frame beam the part before the semicolon is the top steel and the part after it the
    // bottom steel.
    FCommand.ApplyCollectiveText("2C25;4C25", lable.get());
    FCommand.ApplyCollectiveText("G4C12", lable.get());
    EXPECT_EQ(lable->GetHoopSteel(), "A8@100/200(2)");
    EXPECT_EQ(lable->GetSteelLimbs(), "2");
    EXPECT_EQ(lable->GetTopSteelStr(), "2C25");
    EXPECT_EQ(lable->GetDownSteel(), "4C25");
    EXPECT_EQ(lable->GetSideSteel(), "G4C12");
    // A bracketed part before the semicolon sends that whole half to the erection steel, while the
    // other half replaces the bottom steel, 4C25 by 4C20.
    FCommand.ApplyCollectiveText("2C22+(2C12);4C20", lable.get());
    EXPECT_EQ(lable->GetErectionSteel(), "2C22+(2C12)");
    EXPECT_EQ(lable->GetDownSteel(), "4C20");
    // Without a semicolon the text is the top steel alone and replaces the earlier 2C25.
    FCommand.ApplyCollectiveText("3C20", lable.get());
    EXPECT_EQ(lable->GetTopSteelStr(), "3C20");
    FCommand.ApplyCollectiveText("300X600", lable.get());
    EXPECT_EQ(lable->GetTopSteelStr(), "3C20") << "a size is no bar text";

    // A foundation beam's label names its bars from below.
    auto foundation = kvld::MakeObject<TCaGirderLable>();
    FCommand.ResolveKind("JZL1");
    // The order is turned round here: 2C25 goes to the bottom and 4C25 to the top. The single text
    // that follows replaces only the bottom steel, so the top still reads 4C25.
    FCommand.ApplyCollectiveText("2C25;4C25", foundation.get());
    FCommand.ApplyCollectiveText("5C22", foundation.get());
    EXPECT_EQ(foundation->GetDownSteel(), "5C22");
    EXPECT_EQ(foundation->GetTopSteelStr(), "4C25");
    // A missing label must be accepted; the check is simply that the call returns.
    FCommand.ApplyCollectiveText("2C25", nullptr);
}

TEST_F(GirderDistinguishCommand, AFreeEndReachesACrossingAxisWithinTheSupportExtension)
{
    FCommand.ReadSettings();
    ASSERT_EQ(FCommand.GetSupportExtend(), 300);
    // The spacing of 6000 puts an axis at x = 6000, the one the beam's end is measured against.
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(FProject, {"6000"}, {"3000"});
    auto* beam = kvld::NewObject<TCaDigitizerShape>();
    beam->SetOwner(FSheet->GetShapeList());
    beam->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    beam->GetPointList()->AddXY(nullptr, 0, 0);
    beam->GetPointList()->AddXY(nullptr, 5850, 0);
    FSheet->GetShapeList()->Add(beam);
    // The graphic is fetched only after its class and both points are set, since its angle depends
    // on the two points.
    auto* band = dynamic_cast<TCaShapeLineArea*>(beam->GetShapeGraphic());
    ASSERT_NE(band, nullptr);
    // A result of 0 would mean that the beam runs along neither axis direction, and the snapping
    // below would have nothing to work with.
    const int kind = net->MatchesAxisAngle(band->GetAngle());
    ASSERT_NE(kind, 0);

    GPointF foot;
    // The end at 5850 is 150 before the axis and within the reach of 300, so the foot lands on
    // (6000, 0). From 5650 the gap is 350 and the end stays free.
    ASSERT_TRUE(FCommand.SnapEndToAxis(*beam, *net, kind, {5850, 0}, foot)) << "150 short";
    EXPECT_NEAR(foot.X, 6000, 1e-9);
    EXPECT_NEAR(foot.Y, 0, 1e-9);
    EXPECT_FALSE(FCommand.SnapEndToAxis(*beam, *net, kind, {5650, 0}, foot)) << "350 short";
    EXPECT_FALSE(FCommand.SnapEndToAxis(*beam, *net, kind, {0, 0}, foot)) << "the start stands on its axis";
    // A pillar at the axis is the beam's support: the end stays.
    AddShape(AddDefinition("Z1", "柱", "砼柱"), 5800, -200, 6200, 200);
    // The same end that snapped above is now refused: the pillar spans 5800 to 6200, so the end at
    // 5850 already stands inside its support.
    EXPECT_FALSE(FCommand.SnapEndToAxis(*beam, *net, kind, {5850, 0}, foot));
}

TEST_F(GirderDistinguishCommand, SizeTextsGiveWidthAndHeight)
{
    // A changing height such as 500/600 gives the first number as Height and keeps the whole text
    // in HeightText. Either case of the x and blanks around it are accepted. A missing first
    // height, a zero on either side, a name instead of a width, or no x at all makes the text no
    // size.
    struct TCase {
        const char* Text;
        bool Read;
        int Width;
        int Height;
        const char* HeightText;
    };
    for (const TCase& c : {TCase{"250x500", true, 250, 500, "500"}, TCase{"250 X 500/600", true, 250, 500, "500/600"},
                           TCase{"250x/600", false, 0, 0, ""}, TCase{"0x500", false, 0, 0, ""},
                           TCase{"250x0", false, 0, 0, ""}, TCase{"KL1x500", false, 0, 0, ""},
                           TCase{"2C25", false, 0, 0, ""}}) {
        TCaGirderDistinguishCommand::TSpanSize size;
        ASSERT_EQ(TCaGirderDistinguishCommand::ParseSpanSizeText(c.Text, size), c.Read) << c.Text;
        // A refused text promises nothing about the size object, so its fields are compared only
        // for accepted rows.
        if (!c.Read)
            continue;
        EXPECT_EQ(size.Width, c.Width) << c.Text;
        EXPECT_EQ(size.Height, c.Height) << c.Text;
        EXPECT_EQ(size.HeightText, c.HeightText) << c.Text;
    }
}

} // namespace
