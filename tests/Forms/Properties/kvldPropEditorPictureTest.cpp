// The parameter picture of the grid frame without widgets: what a cell
// selection does to the floating picture, and which section it shows.
#include "Forms/Properties/kvldPropEditor.h"

#include "PropEditorScene.h"

#include "BusiModel/Components/unCaComponentList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TStep = kvld::TPropEditorFrame::TPictureStep;

struct PropEditorPicture : kvld::test::TPropEditorScene {
    kvld::TPropEditorFrame FFrame;
    std::vector<TCaListParameterizeShape*> FBound;
    int FHidden = 0;

    PropEditorPicture()
    {
        FFrame.OnBindPicture = [this](TCaListParameterizeShape* Shape) { FBound.push_back(Shape); };
        FFrame.OnHidePicture = [this] { ++FHidden; };
    }
    ~PropEditorPicture() override { kvld::TPropEditorFrame::SetAutoShowPicture(false); }
};

TEST_F(PropEditorPicture, ACellSelectionFloatsThePictureOnlyWhereItHelps)
{
    struct TCase {
        bool AutoShow;
        const char* SubClass;
        int Selected;
        bool TemplateEditing;
        TStep Step;
    };
    const std::vector<TCase> cases = {
        {false, "砼柱", 1, false, TStep::Leave},
        {true, "砼柱", 1, false, TStep::Show},
        {true, "砼柱", 2, false, TStep::Hide},
        {true, "砼墙", 1, false, TStep::Hide},
        {true, "板受力筋", 1, false, TStep::Hide},
        {true, "跨板受力筋", 1, false, TStep::Hide},
        {true, "砼柱", 1, true, TStep::Leave},
    };
    int name = 0;
    for (const TCase& c : cases) {
        std::vector<TCaComponent*> made;
        for (int i = 0; i < c.Selected; ++i)
            made.push_back(AddComponent("C" + std::to_string(++name), "柱", c.SubClass));
        {
            kvld::TUndoSuspendScope suspended;
            const auto selected = FProject.GetComponentList()->GetSelectedComponents();
            for (TCaComponent* component : selected)
                component->SetSelected(false);
            for (TCaComponent* component : made)
                component->SetSelected(true);
        }
        kvld::TPropEditorFrame::SetAutoShowPicture(c.AutoShow);
        FFrame.SetTemplateEditing(c.TemplateEditing);
        FFrame.BindCurrentSelection();
        EXPECT_EQ(FFrame.PictureStepOnSelect(), c.Step) << c.SubClass << " " << c.Selected << " " << c.AutoShow;
    }
}

TEST_F(PropEditorPicture, ThePictureShowsTheBoundComponentsSectionAndHidesWhenCleared)
{
    TCaComponent& pillar = *AddComponent("KZ1", "柱", "砼柱");
    {
        kvld::TUndoSuspendScope suspended;
        pillar.SetSelected(true);
    }
    FFrame.BindCurrentSelection();
    ASSERT_FALSE(FBound.empty());
    EXPECT_EQ(FBound.back(), pillar.GetParameterizeShape());
    EXPECT_EQ(FFrame.PictureShape(), pillar.GetParameterizeShape());
    EXPECT_EQ(FHidden, 0);

    FFrame.Clear();
    EXPECT_EQ(FHidden, 1);
    EXPECT_EQ(FBound.back(), nullptr) << "nothing bound, no section";

    // A slab bar has no picture of its own.
    TCaComponent& bars = *AddComponent("SLJ1", "板", "板受力筋");
    {
        kvld::TUndoSuspendScope suspended;
        pillar.SetSelected(false);
        bars.SetSelected(true);
    }
    FFrame.BindCurrentSelection();
    EXPECT_EQ(FHidden, 2);
}

} // namespace
