#pragma once
// A project as a version before "1.00.0012" saved it: a brick wall 12 m long
// on the sheet of the merge projects, with the pillar that version stood at
// its free end; the main file claims the older version.
#include "BusiModel/Commands/Generation/BrickWallThickness.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/MergeProjectScene.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaDocument.h"
#include "support/FolderFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// The saved main file in Folder claims Version instead of the program's.
inline void ClaimFileVersion(const std::filesystem::path& Folder, const std::string& Version)
{
    const std::filesystem::path main = Folder / kMainFileName;
    std::string text = FileBytes(main);
    const std::string current = "FILEVER=\"1.00.0015\"";
    const auto at = text.find(current);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text.replace(at, current.size(), "FILEVER=\"" + Version + "\"");
    std::ofstream(main, std::ios::binary | std::ios::trunc) << text;
}

// Folder ends with a separator.
// Takes the scale off a sheet as a sheet never given one has it.
struct TUnscaledSheet : TCaBluePrint {
    static void Clear(TCaBluePrint& Sheet)
    {
        void (TCaBluePrint::*setScales)(double, double, bool, bool) = &TUnscaledSheet::SetScales;
        (Sheet.*setScales)(1.0, 1.0, false, false);
    }
};

// Scaled false: the sheet is saved without a scale.
inline void SaveOldBrickWallProject(const std::string& Folder, const std::string& Version = "1.00.0011",
                                    bool Scaled = true)
{
    using namespace merge;
    // A scratch project written to disk: built and freed outside the history.
    const TCaNonUndoableScope building;
    const TKind wall{"ZQ1", "墙", "砖墙", "[长度]/1000"};
    const TKind pillar{"GZ1", "柱", "构造柱", "[面积]/1000000*3"};
    TCaDocument document;
    document.SetFolder(Folder);
    TCaProject& project = *document.GetProject();
    Prepare(project);
    // Drawn at full size: placing on a sheet without a scale would ask for one.
    SheetOf(project).SetHorzScale(1.0);
    WithWallThickness(Draw(project, wall, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, 0}, {12000, 0}}));
    Place(project, pillar, -120, -120, 120, 120);
    if (!Scaled) {
        TUnscaledSheet::Clear(SheetOf(project));
        SheetOf(project).SetName("一层平面");
    }
    int result = 1;
    document.Save(result);
    EXPECT_EQ(result, 0);
    ClaimFileVersion(Folder, Version);
}

inline std::vector<TCaDigitizerShape*> PlacedOfSubClass(TCaBluePrint& Sheet, std::string_view SubClass)
{
    std::vector<TCaDigitizerShape*> shapes;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
        if (shape->GetCompSubClass() == SubClass)
            shapes.push_back(shape);
    return shapes;
}

// The pillars of the sheet are the program's own: none at the wall's free
// end, and every point the wall hosts is one of theirs.
inline void ExpectPillarsMadeAnew(TCaBluePrint& Sheet)
{
    const std::vector<TCaDigitizerShape*> walls = PlacedOfSubClass(Sheet, "砖墙");
    const std::vector<TCaDigitizerShape*> pillars = PlacedOfSubClass(Sheet, "构造柱");
    ASSERT_EQ(walls.size(), 1u);
    ASSERT_FALSE(pillars.empty());
    EXPECT_EQ(walls[0]->GetParasiticPoints().size(), pillars.size()) << "every pillar stands on the wall";
    for (TCaDigitizerShape* shape : pillars)
        EXPECT_GT(shape->GetPointList()->GetPoint(0)->GetX(), 1000) << "the free end's pillar is gone";
}

// The sheet still holds the old pillar at the wall's free end, hosted by the
// wall, and no other.
inline void ExpectOldPillarKept(TCaBluePrint& Sheet)
{
    const std::vector<TCaDigitizerShape*> walls = PlacedOfSubClass(Sheet, "砖墙");
    const std::vector<TCaDigitizerShape*> pillars = PlacedOfSubClass(Sheet, "构造柱");
    ASSERT_EQ(walls.size(), 1u);
    ASSERT_EQ(pillars.size(), 1u);
    EXPECT_LT(pillars[0]->GetPointList()->GetPoint(0)->GetX(), 1000) << "the free end's pillar stays";
}

} // namespace kvld::test
