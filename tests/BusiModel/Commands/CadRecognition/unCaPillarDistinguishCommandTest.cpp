// The definitions rectangular pillar recognition finds again, takes over from
// column-detail recognition or makes from the system library, by the label's
// kind, its name or twin name and the sheet's floor.
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/Commands/StubPicture.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/TempFolder.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using TCommand = TCaPillarDistinguishCommand;

// Starts the pillar command on the scene's floor with the shipped library and options loaded. The
// tests then ask for definitions by label and compare the returned pointers, which tells a
// definition found again from a new one.
class PillarDistinguishSets : public kvld::test::PlanMediatorScene {
protected:
    PillarDistinguishSets()
    {
        kvld::test::LoadShippedSystemLibrary();
        // The option list is shared by the whole process and some tests clear it, so it is loaded
        // again for each test.
        TCaCADSettingList* options = kvld::CADSettingList();
        EXPECT_NE(options, nullptr);
        if (options) {
            EXPECT_EQ(options->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / TCaCADSettingList::kFileName), 0);
        }
        // Library and options have to be loaded by now: the settings test finds the label distance
        // filled without having read the settings itself.
        FMediator.SetBluePrint(FSheet);
        FCommand.SetMediator(&FMediator);
        FCommand.Start();
    }
    int Count() const { return FProject.GetComponentSetList()->GetCount(); }
    static TCaListParameterizeShape& Section(TCaComponentSet& Set)
    {
        // The cast to a reference throws when the section has another class, so a wrong section
        // stops the test instead of giving a null pointer.
        return dynamic_cast<TCaListParameterizeShape&>(*Set.GetParameterizeShape());
    }
    static std::string Bar(TCaComponentSet& Set, const char* Code)
    {
        std::string text;
        Section(Set).GetSteelParamList()->GetParamExprByCode(Code, text);
        return text;
    }
    // A definition of the floor as another command would have made it.
    TCaComponentSet& Made(const char* Name, const char* Creator, int B = 500, int H = 500)
    {
        // The definition is made by the command under test and then given another creator. That
        // works only while neither the name nor its twin with or without the star is on the floor,
        // since an existing one would be returned instead.
        TCaComponentSet* set = FCommand.FindOrCreatePillarSet(Name, B, H);
        EXPECT_NE(set, nullptr);
        set->SetCreateCompSetCommand(Creator);
        return *set;
    }

    TCaImageMediator FMediator;
    TCommand FCommand;
};

TEST_F(PillarDistinguishSets, KindComesFromTheOptionsElseFromKZ)
{
    // The shipped options: the longest code the label starts with.
    const std::pair<const char*, const char*> shipped[] = {
        {"Z1", "砼柱"}, {"GBZ1", "暗柱"}, {"GDZ2", "端柱"}, {"GZ1", "构造柱"}, {"QZ1", "暗柱"}};
    for (const auto& [label, kind] : shipped)
        EXPECT_EQ(FCommand.GetPillarKind(label), kind) << label;
    // Without a matching option: "KZ" in any case makes a concrete pillar.
    kvld::CADSettingList()->Clear();
    // XKZ-2 shows that KZ may stand anywhere in the label. Z1, a concrete pillar under the shipped
    // options, now falls to the hidden column kind like any other label without KZ.
    const std::pair<const char*, const char*> bare[] = {{"kz3", "砼柱"}, {"XKZ-2", "砼柱"}, {"GBZ1", "暗柱"}, {"Z1", "暗柱"}};
    for (const auto& [label, kind] : bare)
        EXPECT_EQ(FCommand.GetPillarKind(label), kind) << label;
}

TEST_F(PillarDistinguishSets, ANewDefinitionIsARectangleOfTheFloorMadeByThisCommand)
{
    TCaComponentSet* kz1 = FCommand.FindOrCreatePillarSet("KZ1", 400, 600);
    ASSERT_NE(kz1, nullptr);
    EXPECT_EQ(kz1->GetName(), "KZ1");
    EXPECT_EQ(kz1->GetCompSubClass(), "砼柱");
    EXPECT_EQ(kz1->GetCreateCompSetCommand(), "TCaPillarDistinguishCommand");
    EXPECT_EQ(kz1->GetFloorIDPath(), FSheet->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(std::string(kz1->GetParameterizeShape()->ClassName()), "TCaRectangleParameterizeShape");
    EXPECT_EQ(Section(*kz1).GetA(), 400);
    EXPECT_EQ(Section(*kz1).GetB(), 600);
    // Found again whatever size the next outline has.
    EXPECT_EQ(FCommand.FindOrCreatePillarSet("KZ1", 500, 500), kz1);
    TCaComponentSet* gbz = FCommand.FindOrCreatePillarSet("GBZ1", 200, 400);
    ASSERT_NE(gbz, nullptr);
    EXPECT_EQ(gbz->GetCompSubClass(), "暗柱");
    // One KZ1 and one GBZ1: the second request for KZ1 with another size added nothing.
    EXPECT_EQ(Count(), 2);

    // Another floor makes its own definition of the name.
    TCaBluePrint* upper = kvld::test::AddFloorSheet(FProject, "2");
    // The current sheet of the project and that of the mediator move together, so the floor is the
    // same whichever of them is asked.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(upper->GetID());
    FMediator.SetBluePrint(upper);
    TCaComponentSet* above = FCommand.FindOrCreatePillarSet("KZ1", 400, 600);
    ASSERT_NE(above, nullptr);
    EXPECT_NE(above, kz1);
    EXPECT_EQ(above->GetFloorIDPath(), upper->GetMapToFloor()->GetIDPath());
}

TEST_F(PillarDistinguishSets, TheTwinOfColumnDetailRecognitionIsTakenOverOthersLendTheirSteel)
{
    // KZ1* of the column details becomes KZ1.
    TCaComponentSet& detail = Made("KZ1*", TCommand::kDetailRecognition);
    // The same object comes back, renamed in place and marked with this command as its creator.
    // The count of 1 confirms that no copy was made beside it.
    EXPECT_EQ(FCommand.FindOrCreatePillarSet("KZ1", 400, 600), &detail);
    EXPECT_EQ(detail.GetName(), "KZ1");
    EXPECT_EQ(detail.GetCreateCompSetCommand(), "TCaPillarDistinguishCommand");
    EXPECT_EQ(Count(), 1);

    // KZ2 of the details under its own name is used and marked as this command's.
    TCaComponentSet& own = Made("KZ2", TCommand::kDetailRecognition);
    EXPECT_EQ(FCommand.FindOrCreatePillarSet("KZ2", 400, 600), &own);
    EXPECT_EQ(own.GetCreateCompSetCommand(), "TCaPillarDistinguishCommand");

    // KZ3* made by hand stays; a new KZ3 takes its section steel.
    TCaComponentSet& other = Made("KZ3*", "");
    // The steel text is set on the twin alone, so finding it on the new KZ3 proves that it was
    // carried over.
    Section(other).GetSteelParamList()->SetParamExprByCode("全部纵筋", "12C25");
    TCaComponentSet* kz3 = FCommand.FindOrCreatePillarSet("KZ3", 400, 600);
    ASSERT_NE(kz3, nullptr);
    // The empty creator makes the difference to KZ1* above: a definition that does not come from
    // column-detail recognition keeps its name and its creator.
    EXPECT_NE(kz3, &other);
    EXPECT_EQ(other.GetName(), "KZ3*");
    EXPECT_EQ(other.GetCreateCompSetCommand(), "");
    EXPECT_EQ(Bar(*kz3, "全部纵筋"), "12C25");
    // The twin was made 500 by 500, so 400 can only come from the size requested for the new
    // definition.
    EXPECT_EQ(Section(*kz3).GetA(), 400) << "the size is the outline's";

    // Labels with a star look for the name without it.
    TCaComponentSet& plain = Made("KZ4", TCommand::kDetailRecognition);
    // The twin search works in both directions: here KZ4 is taken over and gains the star.
    EXPECT_EQ(FCommand.FindOrCreatePillarSet("KZ4*", 400, 600), &plain);
    EXPECT_EQ(plain.GetName(), "KZ4*");
}

TEST_F(PillarDistinguishSets, HintsAndSettings)
{
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上柱边线、柱标注或图层中心位置");
    // The shipped options in drawing units as they stand.
    EXPECT_EQ(FCommand.GetLabelDistance(), 1500);
    EXPECT_EQ(FCommand.GetMaxLength(), 2000);
    // A horizontal scale of 2 must not turn 1500 into 750, so the distance is read as it stands
    // and not converted as a length.
    FSheet->SetHorzScale(2);
    FCommand.ReadSettings();
    EXPECT_EQ(FCommand.GetLabelDistance(), 1500);
    // Without options both read as 0.
    kvld::CADSettingList()->Clear();
    // The command keeps its own copy of the options, so clearing the list shows only after the
    // settings are read again.
    FCommand.ReadSettings();
    EXPECT_EQ(FCommand.GetLabelDistance(), 0);
    EXPECT_EQ(FCommand.GetMaxLength(), 0);
    EXPECT_EQ(TCommand::SnapOffset(251), 250);
}

// The engine reaches the sheet's picture through the proxy and the view's
// mediator that the command hands it.
class PillarEngineLinks : public kvld::test::PlanMediatorScene {
protected:
    PillarEngineLinks()
    {
        // Two lines are enough, since the tests only count the entities to see whether the file
        // was read.
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("COLU", 0, 0, 500, 0).Line("COLU", 500, 0, 500, 500);
        w(0, "ENDSEC")(0, "EOF");
        // The sheet is told the file's name but nothing is loaded yet; the proxy has no picture
        // until a test sets one.
        FSheet->SetImageFileName(FFolder.Write("pillars.dxf", w.Text()).string());
        FMediator.SetBluePrint(FSheet);
    }
    void Bind()
    {
        // The command receives the mediator first and then the proxy, and passes both on to its
        // engine.
        FCommand.SetMediator(&FMediator);
        FCommand.SetProxy(&FProxy);
    }

    // The folder comes first so that it is destroyed last and the drawing file stays in place as
    // long as the command exists.
    kvld::test::TTempFolder FFolder;
    TCaImageMediator FMediator;
    TCaImageProxy FProxy;
    TCommand FCommand;
};

TEST_F(PillarEngineLinks, AnUnloadedDrawingIsLoadedFromTheMediatorsSheetARasterPictureGivesNothing)
{
    // The engine is held by reference and not fetched again, so each later check sees the same
    // object after the command has passed on its links.
    TCaPillarDistinguish& engine = FCommand.GetEngine();
    EXPECT_EQ(engine.GetDrawingPicture(), nullptr) << "no proxy";
    FProxy.SetImage(std::make_unique<kvld::test::TStubPicture>());
    Bind();
    EXPECT_EQ(engine.GetImageProxy(), &FProxy);
    ASSERT_NE(engine.GetMediator(), nullptr);
    EXPECT_EQ(engine.GetMediator()->GetCurrentSheet(), FSheet);
    EXPECT_EQ(engine.GetDrawingPicture(), nullptr) << "a raster picture";

    // The picture is exchanged without binding again. The engine asks the proxy on each request,
    // so it meets the new, still empty CAD image.
    FProxy.SetImage(std::make_unique<TCaCadImage>());
    // This request triggers the loading: the file name comes from the mediator's sheet, and the
    // two lines of the file are counted next.
    const kvld::cad::TCadDocument* drawing = engine.GetDrawingPicture();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->Entities.size(), 2u);
    EXPECT_NE(dynamic_cast<TCaCadImage*>(FProxy.GetImage()), nullptr);
}

TEST_F(PillarEngineLinks, TheEnginePutsTheInteractionModeBackAndAFinishedCommandDropsTheMediator)
{
    FProxy.SetImage(std::make_unique<TCaCadImage>());
    Bind();
    // Any value other than 0 would do; it only has to differ from the mode expected after the
    // engine is gone.
    FMediator.SetInteractionMode(3);
    {
        // This engine is separate from the command's own and lives only in this block. Its end
        // sets the mode back, which it can do only through the mediator it was given.
        TCaPillarDistinguish engine(&FCommand);
        engine.SetMediator(FCommand.GetRecognitionMediator());
    }
    EXPECT_EQ(FMediator.GetInteractionMode(), 0);

    FCommand.Start();
    EXPECT_NE(FCommand.GetEngine().GetMediator(), nullptr);
    // Finishing drops the engine's mediator, so it cannot go on using one that may be destroyed
    // before the next start.
    FCommand.Finish();
    EXPECT_EQ(FCommand.GetEngine().GetMediator(), nullptr);
    FMediator.SetInteractionMode(3);
    // Binding alone, without another Start, is enough to give the engine its mediator again.
    Bind();
    EXPECT_NE(FCommand.GetEngine().GetMediator(), nullptr) << "bound again for the next start";
}

} // namespace
