// The whole recalculation ("重新计算") of a building of several storeys works
// the floors' touching shapes out on worker threads before the sheets link
// them: it must give what the recalculation on one thread gives, to the bit,
// in every component's figures, every shape's links in their order and the
// calculation's warnings.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/kvldSheetTouches.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Statistics/ShippedRules.h"
#include "DrawnKinds.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::bench::TKind;

constexpr double kBay = 3000;
constexpr int kBays = 2;
constexpr int kStoreys = 5;

const TKind kWall{"Q1", "墙", "砖墙", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.24*2.4",
                  {{"线宽", "240"}, {"墙体厚度", "240"}, {"顶标高", "2400"}, {"底标高", "0"}}};
const TKind kDoor{"M1", "门窗洞口", "门", "线", "总线长", "LinearTotal", "[总线长]/1000*2.1*0.24",
                  {{"顶标高", "2100"}, {"底标高", "0"}}};

// Storeys of 2 x 2 bays: pillars on the crossings, beams and walls between
// the pillar faces, a door in each wall on the lower edge of a bay, a slab
// over each bay. Storey 3's slabs lie on a second sheet of that floor, so
// that its two sheets link one group of shapes.
std::unique_ptr<TCaProject> DrawBuilding()
{
    const TCaNonUndoableScope drawing;
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("并行计算");
    project->CreateDefaultFloors();
    kvld::bench::AddStoreys(*project, kStoreys);
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    project->GetAxisNetList()->Add(net);
    TCaComponentSet* pillars = kvld::bench::Define(*project, kvld::bench::kDrawnPillar);
    TCaComponentSet* beams = kvld::bench::Define(*project, kvld::bench::kDrawnBeam);
    TCaComponentSet* slabs = kvld::bench::Define(*project, kvld::bench::kDrawnSlab);
    TCaComponentSet* walls = kvld::bench::Define(*project, kWall);
    TCaComponentSet* doors = kvld::bench::Define(*project, kDoor);
    const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
    const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
    const auto at = [](int I) { return I * kBay; };
    for (int storey = 1; storey <= kStoreys; ++storey) {
        TCaBaseFloor& floor = *project->GetFloorList()->FloorAt(storey);
        TCaBluePrint& sheet = kvld::bench::NewFloorSheet(*project, floor);
        const auto draw = [&](TCaBluePrint& On, TCaComponentSet& Kind, const kvld::TShapeGraphicClass* Graphic,
                              const std::vector<GPointF>& Points, double Width = 0) {
            return kvld::bench::DrawShape(On, *kvld::bench::PlaceOnFloor(*project, Kind, floor), Graphic, Points,
                                          Width);
        };
        for (int i = 0; i <= kBays; ++i)
            for (int j = 0; j <= kBays; ++j)
                draw(sheet, *pillars, area,
                     {{at(i) - 250, at(j) - 250}, {at(i) + 250, at(j) - 250}, {at(i) + 250, at(j) + 250},
                      {at(i) - 250, at(j) + 250}});
        for (int i = 0; i <= kBays; ++i)
            for (int j = 0; j < kBays; ++j) {
                const std::vector<GPointF> along{{at(j) + 250, at(i)}, {at(j + 1) - 250, at(i)}};
                draw(sheet, *beams, band, along, 300);
                draw(sheet, *beams, band, {{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}}, 300);
                TCaDigitizerShape* wall = draw(sheet, *walls, band, along, 240);
                if (i < kBays)
                    kvld::bench::HangDoor(sheet, *kvld::bench::PlaceOnFloor(*project, *doors, floor), *wall,
                                          at(j) + kBay / 2, at(i));
            }
        TCaBluePrint& slabSheet = storey == 3 ? kvld::bench::NewFloorSheet(*project, floor) : sheet;
        for (int i = 0; i < kBays; ++i)
            for (int j = 0; j < kBays; ++j)
                draw(slabSheet, *slabs, area,
                     {{at(i), at(j)}, {at(i + 1), at(j)}, {at(i + 1), at(j + 1)}, {at(i), at(j + 1)}});
    }
    return project;
}

// A value as its bits: a number by its double's, a text as it stands.
std::string BitsOf(const kvld::TVariant& Value)
{
    if (Value.IsNumeric())
        return "#" + std::to_string(std::bit_cast<std::uint64_t>(Value.AsDouble()));
    if (Value.IsText() || Value.IsEmpty() || Value.IsNull())
        return "'" + Value.AsString();
    return "object";
}

// Everything the recalculation worked out, in the placed list's order: each
// floor instance's parameters, each drawn shape's floor area and links, and
// the warnings.
std::vector<std::string> Figures(TCaProject& Project)
{
    std::vector<std::string> figures;
    TCaBluePrintComponentList& placed = *Project.GetBluePrintComponentList();
    for (int i = 0; i < placed.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(placed.EntryAt(i));
        if (!component)
            continue;
        const std::string name = std::to_string(i) + " " + component->GetName();
        for (TCaComponent* instance : component->GetFloorComponents()) {
            TCaCompParamList* params = instance ? instance->GetParamList() : nullptr;
            for (int p = 0; params && p < params->GetCount(); ++p)
                figures.push_back(name + " " + params->Items(p)->GetCode() + " "
                                  + BitsOf(params->Items(p)->GetParamValue()));
        }
        TCaSectionShapeList& sections = *component->GetSectionShapeList();
        for (int s = 0; s < sections.GetCount(); ++s) {
            TCaDigitizerShape* drawn = sections.Items(s)->GetDrawnShape();
            if (!drawn)
                continue;
            const std::string floorNo = component->GetFloorComponent(0)->GetFloorNo();
            figures.push_back(name + " area "
                              + BitsOf(drawn->GetFloorMultiPolygonList()->GetFloorArea(floorNo)));
            TCaIntersectShapeList* links = drawn->GetIntersectShapes();
            for (int l = 0; links && l < links->GetCount(); ++l)
                figures.push_back(name + " meets " + (links->GetShape(l) ? links->GetShape(l)->GetIDPath() : "-"));
        }
    }
    for (const kvld::TCalcWarning& warning : kvld::CalcWarnings().Items())
        figures.push_back("warning " + warning.Text());
    return figures;
}

struct TRecalculated {
    std::vector<std::string> Figures;
    kvld::TSheetTouchesRun Run;
};

TRecalculated RecalculateOn(int Threads)
{
    kvld::SetRecalculationThreads(Threads);
    const std::unique_ptr<TCaProject> project = DrawBuilding();
    project->RecalculateAll();
    kvld::SetRecalculationThreads(0);
    return {Figures(*project), kvld::LastSheetTouchesRun()};
}

class ParallelRecalculation : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterDigitizerParamClasses();
        kvld::RegisterAxisNetClasses();
    }
    const kvld::test::TShippedRules FRules;
};

TEST_F(ParallelRecalculation, WorkerThreadsGiveTheSerialFiguresToTheBit)
{
    const TRecalculated serial = RecalculateOn(1);
    EXPECT_EQ(serial.Run.Threads, 0);
    ASSERT_GT(serial.Figures.size(), 100u);
    // The shapes were linked and cut: the slabs lost the pillars' corners.
    EXPECT_NE(std::find_if(serial.Figures.begin(), serial.Figures.end(),
                           [](const std::string& Figure) { return Figure.find(" meets ") != std::string::npos; }),
              serial.Figures.end());
    for (const int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        const TRecalculated parallel = RecalculateOn(threads);
        // Every sheet but storey 1's (which stands on the foundation) was
        // worked out on the workers, storey 3's two sheets each on its own
        // (each gathers its floor's shapes from itself on), and took its answers.
        constexpr std::size_t sheets = kStoreys + 1;
        EXPECT_EQ(parallel.Run.Floors, sheets - 1);
        EXPECT_EQ(parallel.Run.Threads, std::min(threads, static_cast<int>(sheets - 1)));
        EXPECT_EQ(parallel.Run.Answered, sheets - 1);
        EXPECT_EQ(parallel.Figures, serial.Figures);
    }
}

// The figures folded into one number (FNV-1a over every figure's text), as the
// calculation gave them before its questions were made lighter: a shortcut
// that reads a parameter, an elevation or a polygon otherwise than the full
// question did shows here as another fold.
std::uint64_t Fold(const std::vector<std::string>& Figures)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& figure : Figures)
        for (const char c : figure + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

TEST_F(ParallelRecalculation, TheFiguresFoldToWhatTheCalculationAlwaysGave)
{
    const TRecalculated serial = RecalculateOn(1);
    ASSERT_GT(serial.Figures.size(), 100u);
    EXPECT_EQ(serial.Figures.size(), 2110u);
    EXPECT_EQ(Fold(serial.Figures), 12068607005358135611ull);
}

} // namespace
