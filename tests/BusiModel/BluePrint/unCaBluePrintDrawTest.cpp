// A sheet paints its lists in their fixed order (regions, assistant shapes,
// placed shapes, notes), holding the selected items back and painting them
// last, on top; its assistant shapes can be painted alone.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What was painted, in order: the shape's name and whether plainly.
std::vector<std::string> Painted;
// Holds what the last painted shape saw, since every logged Draw overwrites it; false until the
// first painting.
bool SuspendedWhilePainting = false;

class TLoggingGraphic : public TCaShapeDimension {
    KVLD_CLASS(TLoggingGraphic, TCaShapeDimension)
public:
    using TCaShapeDimension::TCaShapeDimension;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TLoggingGraphic>();
    }
    // Draws nothing on the bitmap: the log entry is the name, with " plain" added when the flag is
    // set, so tests compare order and mode as text.
    void Draw(kvld::TBitmap32&, bool Plain, const kvld::TViewTransform&) override
    {
        SuspendedWhilePainting = TCaUndoRedoManager::GetInstance().Suspended();
        Painted.push_back(Name + (Plain ? " plain" : ""));
    }
    // Logged with wording of its own, so that a test can tell a shape shown for another sheet from
    // one painted through Draw.
    void DrawOnSheet(ICaBluePrint*, kvld::IShapeCanvas&, bool, const kvld::TViewTransform&) override
    {
        Painted.push_back(Name + " of another sheet");
    }
    std::string Name;
};

// Builds one shape with a logging graphic in the given list. The name goes on the graphic, not on
// the shape, because the graphic is what writes the log.
template <class TShape> void AddShape(TCaShapeList& List, const std::string& Name, bool Selected)
{
    auto* shape = kvld::NewObject<TShape>();
    shape->SetOwner(&List);
    shape->SetGraphicClass(kvld::GraphicClassOf<TLoggingGraphic>());
    // The unchecked cast relies on the class set one line above: without it GetShapeGraphic need
    // not return a TLoggingGraphic.
    static_cast<TLoggingGraphic*>(shape->GetShapeGraphic())->Name = Name;
    shape->SetSelected(Selected);
    List.Add(shape);
}

struct BluePrintDraw : ::testing::Test {
    BluePrintDraw()
    {
        kvld::RegisterShapeGraphicClasses();
        Painted.clear();
        // The selected item comes second among the regions but first among the rulers. Plain list
        // order would give region, chosen region, chosen ruler, ruler, so a sheet that did not
        // hold the selection back would show.
        AddShape<TCaRegionShape>(Sheet->GetRegionShapeList(), "region", false);
        AddShape<TCaRegionShape>(Sheet->GetRegionShapeList(), "chosen region", true);
        AddShape<TCaAssistantShape>(Sheet->GetAssistantShapeList(), "chosen ruler", true);
        AddShape<TCaAssistantShape>(Sheet->GetAssistantShapeList(), "ruler", false);
    }

    std::unique_ptr<TCaBluePrint> Sheet = kvld::MakeObject<TCaBluePrint>();
    kvld::TBitmap32 Bitmap{20, 20};
    kvld::TViewTransform View;
};

TEST_F(BluePrintDraw, TheSelectedItemsArePaintedLastWithRecordingSuspended)
{
    // Starts from recording switched on, so that the suspension seen while painting can only come
    // from Draw, and the last check shows that Draw lifts it again.
    TCaUndoRedoManager::GetInstance().SetSuspended(false);
    Sheet->Draw(Bitmap, {}, false, View);
    EXPECT_EQ(Painted, (std::vector<std::string>{"region", "ruler", "chosen region", "chosen ruler"}));
    EXPECT_TRUE(SuspendedWhilePainting);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().Suspended());

    // Plain drawing passes on to every list.
    Painted.clear();
    Sheet->Draw(Bitmap, {}, true, View);
    EXPECT_EQ(Painted, (std::vector<std::string>{"region plain", "ruler plain", "chosen region plain",
                                                 "chosen ruler plain"}));
}

TEST_F(BluePrintDraw, TheAssistantShapesAlonePaintPlainlyInListOrder)
{
    Sheet->DrawAssistantShapes(Bitmap, View);
    // The selected ruler keeps its first place here: this call does not hold the selection back,
    // and it paints plainly without being asked to.
    EXPECT_EQ(Painted, (std::vector<std::string>{"chosen ruler plain", "ruler plain"}));
}

TEST(BluePrintDrawShared, SheetsSharingTheFloorShowTheirShapesOnASheetWithAnAxisNet)
{
    kvld::RegisterShapeGraphicClasses();
    Painted.clear();
    auto project = kvld::MakeObject<TCaProject>();
    // No floors anywhere: every sheet shares the floor with every other.
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*project, "");
    TCaBluePrint* other = kvld::test::AddFloorSheet(*project, "");
    TCaBluePrint* hidden = kvld::test::AddFloorSheet(*project, "");
    ASSERT_TRUE(other->GetShapeList());
    AddShape<TCaDigitizerShape>(*other->GetShapeList(), "wall", false);
    AddShape<TCaDigitizerShape>(*hidden->GetShapeList(), "beam", false);
    // An item naming the third sheet goes into the first sheet's view of the floor. That sheet's
    // "beam" must then stay out of the log although it shares the floor as much as "wall" does.
    auto* item = kvld::NewObject<TCaBluePrintSameFloorItem>();
    item->SetIDPath(hidden->GetIDPath());
    sheet->GetSameFloorView().AddItem(item);
    EXPECT_TRUE(sheet->SharesFloorWith(*other));

    kvld::TBitmap32 bitmap(10, 10);
    const kvld::TViewTransform view;
    // Without an axis net the sheet shows only its own.
    sheet->Draw(bitmap, {}, false, view);
    EXPECT_TRUE(Painted.empty());
    kvld::test::LinkToAnAxisNet(*project, *sheet);
    ASSERT_TRUE(sheet->HasAxisNet());
    sheet->Draw(bitmap, {}, false, view);
    // One entry proves three things: the other sheet's shape is shown, it goes through DrawOnSheet
    // rather than Draw, and the listed sheet's beam is left out.
    EXPECT_EQ(Painted, std::vector<std::string>{"wall of another sheet"});
}

} // namespace

KVLD_DEFINE_CLASS(TLoggingGraphic, TCaShapeDimension, nullptr, {})
