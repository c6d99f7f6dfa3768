// Plan shapes in the undo pages: an edit of paths, points, graphic kind and
// slope data undoes and redoes whole, and a shape made by an edit that is
// rolled back leaves nothing behind (the sanitizer build checks for leaks).
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "ShapeTestSupport.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using kvld::test::TTestMarkGraphic;
using kvld::test::Written;

// A minimal list of shapes that writes itself with all its children, so that one string comparison
// covers the state of everything the undo history has to restore.
class TShapeSheet : public TCaBaseItemList {
    KVLD_CLASS(TShapeSheet, TCaBaseItemList)

public:
    int SaveToStream(kvld::TStream* Stream) override
    {
        WriteText(Stream, "<SHEET>");
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), {});
        WriteText(Stream, "</SHEET>");
        return 0;
    }
    TCaDigitizerShape* AddShape()
    {
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        // The owner is set before the shape enters the list, the same order for recorded and
        // unrecorded edits.
        shape->SetOwner(this);
        Add(shape);
        return shape;
    }
    // The cast is unchecked; it holds because AddShape is the one way shapes get into this sheet.
    TCaDigitizerShape* At(int Index) const { return static_cast<TCaDigitizerShape*>(GetItem(Index)); }
};

class PlanShapeUndo : public kvld::test::UndoBackendTest {
protected:
    TShapeSheet* FSheet = nullptr;

    void SetUp() override
    {
        // The base class goes first, since the sheet created below has to find the undo pages
        // ready.
        UndoBackendTest::SetUp();
        // Building the sheet is kept out of the history, so the first Undo(1) in a test takes back
        // that test's own edit and not this setup.
        TCaNonUndoableScope scope;
        FSheet = kvld::NewObject<TShapeSheet>();
        // An object outside the pages would not be restored by an undo, and the tests below would
        // say nothing.
        ASSERT_TRUE(FSheet->InPages());
        TCaDigitizerShape* shape = FSheet->AddShape();
        shape->SetName("B1");
        shape->SetSectionShapeIdPath("1\\2\\3\\4");
        shape->AddPoint(nullptr, 0, 0);
    }
    void TearDown() override
    {
        {
            // The scope sits in its own block so that it has ended, with the sheet deleted
            // unrecorded, before the base class takes the backend down.
            TCaNonUndoableScope scope;
            delete FSheet;
        }
        UndoBackendTest::TearDown();
    }
};

} // namespace

KVLD_DEFINE_CLASS(TShapeSheet, TCaBaseItemList, kvld::NewModelObject<TShapeSheet>, {})

TEST_P(PlanShapeUndo, EditsUndoAndRedoWhole)
{
    const std::string before = Written(*FSheet);
    Commit([&] {
        TCaDigitizerShape* shape = FSheet->At(0);
        ASSERT_TRUE(shape->InPages());
        // The lengths differ on purpose from the short paths of the setup: 206 characters fit
        // whole, while the 300 of the label path are cut to 255. Both replace stored text by
        // longer text.
        shape->SetSectionShapeIdPath(std::string(200, '9') + "\\1\\2\\3");
        shape->SetLabelIdPath(std::string(300, '8'));
        shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        // Forty points on top of the first make the point list grow within a single edit.
        for (int i = 0; i < 40; ++i)
            shape->AddPoint(nullptr, i, i * 2);
        shape->AddParasiticPointPath("5\\6\\7");
        shape->GetSlopeBoardData()->AS = 1.5;
        shape->SetInsertPoint(3, 4);
    });
    const std::string after = Written(*FSheet);
    // If the edit changed nothing in the text, the undo below would pass without proving anything.
    ASSERT_NE(after, before);

    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(Written(*FSheet), before);
    // The component path is derived from the section path, so it has to follow the undo too:
    // "1\2\3\4" cut twice.
    EXPECT_EQ(FSheet->At(0)->GetComponentIdPath(), "1\\2");
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(Written(*FSheet), after);
}

TEST_P(PlanShapeUndo, ShapeMadeByARolledBackEditLeavesNothing)
{
    const std::string before = Written(*FSheet);
    // Opened by hand instead of through Commit, because this transaction has to end in a rollback.
    ASSERT_EQ(FM.BeginTransaction("place", 1), 0);
    TCaDigitizerShape* shape = FSheet->AddShape();
    shape->SetSectionShapeIdPath(std::string(250, '7'));
    shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    shape->AddPoint(nullptr, 1, 1);
    shape->AddParasiticPointPath(std::string(100, '6'));
    // The shape was made inside the transaction and goes with it, so the pointer must not be used
    // after this line.
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(FSheet->GetCount(), 1);
    EXPECT_EQ(Written(*FSheet), before);
}

TEST_P(PlanShapeUndo, RandomScriptsOfHostedPointPathsUndoAndRedoThroughEveryState)
{
    // A fixed seed repeats the same script on every run and for every backend, so a failure can be
    // reproduced.
    std::mt19937 random(32);
    std::vector<std::string> states{Written(*FSheet)};
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        Commit([&] {
            for (int edit = 0; edit < 5; ++edit) {
                // The second remainder keeps the index in range: with one shape it is 0, with two
                // it is 0 or 1.
                TCaDigitizerShape* host = FSheet->At(static_cast<int>(random() % 2 % FSheet->GetCount()));
                TCaParasiticPointList* list = host->GetParasiticPointList();
                switch (random() % 4) {
                case 0:
                    host->AddParasiticPointPath(std::to_string(random() % 50) + "\\" + std::string(30, '1'));
                    break;
                case 1:
                    // The check avoids a remainder by zero on an empty list. The path is copied
                    // into a string first, so the argument does not depend on the list entry being
                    // removed.
                    if (list->GetPendingCount() > 0)
                        host->RemoveParasiticPointPath(
                            std::string(list->GetPendingPath(static_cast<int>(random()) % list->GetPendingCount())));
                    break;
                case 2:
                    // Keeps the sheet at two shapes at most; later draws of this case do nothing.
                    if (FSheet->GetCount() < 2)
                        FSheet->AddShape()->SetName("W" + std::to_string(step));
                    break;
                default:
                    // While there is one shape its list is assigned to itself, which has to work;
                    // with two, the second list replaces the first.
                    FSheet->At(0)->GetParasiticPointList()->Assign(FSheet->At(FSheet->GetCount() - 1)->GetParasiticPointList());
                }
            }
        });
        // The state at index n is the one after n commits, with the start at index 0, giving nine
        // states in all.
        states.push_back(Written(*FSheet));
    }
    WalkThroughStates(states, [&] { return Written(*FSheet); });
}

TEST_P(PlanShapeUndo, RandomScriptsOfMovesTurnsAndMirrorsUndoWithTheirTransforms)
{
    // The accumulated transform is not written: the state shows it beside the element.
    const auto state = [&] {
        std::string text = Written(*FSheet);
        // The nine numbers of the 3 by 3 matrix follow row by row: k = 5 is row 1, column 2.
        // Without them a transform left behind by an undo would go unnoticed.
        for (int i = 0; i < FSheet->GetCount(); ++i)
            for (int k = 0; k < 9; ++k)
                text += " " + std::to_string(FSheet->At(i)->GetTransforms().Get(k / 3, k % 3));
        return text;
    };
    {
        // Outside the history, so the first state already has the four corners of a 100 by 50
        // rectangle, counting the point at (0, 0) from the setup.
        TCaNonUndoableScope scope;
        FSheet->At(0)->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        for (const GPointF p : {GPointF{100, 0}, GPointF{100, 50}, GPointF{0, 50}})
            FSheet->At(0)->AppendPoint(nullptr, p.X, p.Y);
    }
    std::mt19937 random(51);
    std::vector<std::string> states{state()};
    for (int step = 0; step < 8; ++step) {
        Commit([&] {
            for (int edit = 0; edit < 4; ++edit) {
                TCaDigitizerShape* shape = FSheet->At(0);
                // Whole numbers from -100 to 99, zero and negative ones included; the turns divide
                // them, to between -1 and 0.99 or between -2 and 1.98.
                const double v = static_cast<double>(random() % 200) - 100;
                switch (random() % 6) {
                case 0:
                    shape->MoveBy(v, -v / 2);
                    break;
                case 1:
                    shape->RotateAndOffset(v, 0, v / 100, 5, 0);
                    break;
                case 2:
                    shape->RotateAroundCenter(v / 50);
                    break;
                case 3:
                    shape->MirrorAboutY(v);
                    break;
                case 4:
                    shape->FlipHorizontal();
                    break;
                default:
                    shape->ScaleToSheet(2, 0.5, v, v);
                }
            }
        });
        states.push_back(state());
    }
    // The same function that recorded the states is handed over to read them again, so both sides
    // include the transforms.
    WalkThroughStates(states, state);
}

// The parameterised tests above run for no backend at all without this line.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(PlanShapeUndo);
