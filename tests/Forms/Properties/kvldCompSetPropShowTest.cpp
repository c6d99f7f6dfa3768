/*
 * Runs the panel that shows the parameters of the selected components, with its visibility and
 * text measuring replaced by functions. The tests select components in the scene's project and
 * call Update, which binds the editor frame and sets the caption, or only marks the panel stale
 * while it is hidden. The caption is also built directly from a list to check how it is shortened.
 * The last test sends an edit through the frame's provider and the panel's store steps and checks
 * that it leaves nothing to undo.
 */
#include "Forms/Properties/kvldCompSetPropShow.h"

#include "PropEditorScene.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Text/kvldUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CompSetPropPanel : kvld::test::TPropEditorScene {
    // Must stay declared before FPanel, which keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    kvld::TPropEditorFrame FFrame;
    kvld::TCompSetPropPanel FPanel{FFrame};
    bool FShown = true;

    CompSetPropPanel()
    {
        FPanel.IsShown = [this] { return FShown; };
        // One unit a character; the caption bar is wide unless a test narrows it.
        FPanel.TextWidth = [](const std::string& Text) { return static_cast<int>(kvld::Utf8Length(Text)); };
        FPanel.AvailableWidth = [] { return 100; };
    }
    // Adds to the selection and does not replace it: components from earlier calls stay selected,
    // so a second call gives two and a third gives three. The "标高" parameter gives each of them
    // one row to show.
    TCaComponent* Selected(std::string_view Name, std::string_view Category, std::string_view SubClass)
    {
        TCaComponent* component = AddComponent(Name, Category, SubClass);
        Param(*component, "标高", "0");
        kvld::TUndoSuspendScope suspended;
        component->SetSelected(true);
        return component;
    }
};

TEST_F(CompSetPropPanel, TheCaptionNamesTheSelectionOfOneKind)
{
    TCaComponent* b2 = Selected("B2", "梁", "框架梁");
    FPanel.Update();
    EXPECT_EQ(FPanel.GetCaption(), "构件参数");
    EXPECT_EQ(FPanel.Editor().GetBoundComponent(), b2);

    Selected("a1", "梁", "非框架梁");
    FPanel.Update();
    // Plain byte order would put "B2" before "a1", because capitals sort first. Two beams still
    // give one row, since both carry the same single parameter.
    EXPECT_EQ(FPanel.GetCaption(), "已选中:a1、B2") << "framed beams are one kind, names sorted ignoring case";
    EXPECT_EQ(FPanel.Editor().Provider().GetRowCount(), 1);

    // A beam and a pillar: no caption, nothing bound, no rows.
    Selected("KZ1", "柱", "砼柱");
    FPanel.Update();
    EXPECT_EQ(FPanel.GetCaption(), "");
    EXPECT_EQ(FPanel.Editor().GetBoundComponent(), nullptr);
    EXPECT_EQ(FPanel.Editor().GetBoundDefinition(), nullptr);
    EXPECT_EQ(FPanel.Editor().Provider().GetRowCount(), 0);
}

TEST_F(CompSetPropPanel, ALongCaptionIsCutWithoutADanglingSeparator)
{
    std::vector<TCaComponent*> list;
    for (const char* name : {"KL1", "KL2", "KL3", "KL4"})
        list.push_back(AddComponent(name, "梁", "框架梁"));
    struct TCase {
        int FWidth;
        const char* FCaption;
    };
    // The prefix takes 4 units, a name 3, a separator 1 and the dots 3. At 14 the text 4+3+1+3+3
    // fits exactly, and at 13 one letter goes. At 11 the cut falls after the separator, whose
    // removal leaves 10. At 2 the prefix stays alone, although it is wider than the space.
    const TCase cases[] = {
        {100, "已选中:KL1、KL2、KL3、KL4"},
        {14, "已选中:KL1、KL2..."},
        {13, "已选中:KL1、KL..."},
        {11, "已选中:KL1..."}, // the cut ends on a separator, which goes
        {2, "已选中:"},
    };
    for (const TCase& c : cases) {
        FPanel.AvailableWidth = [&c] { return c.FWidth; };
        EXPECT_EQ(FPanel.GetSelectionCaption(list), c.FCaption) << c.FWidth;
    }
    EXPECT_EQ(FPanel.GetSelectionCaption({}), "");
}

TEST_F(CompSetPropPanel, AHiddenPanelOnlyNotesThatItMustRefresh)
{
    FShown = false;
    Selected("KL1", "梁", "框架梁");
    FProject.NotifyObservers(nullptr);
    // While hidden, Update binds nothing and the stale mark stays. The first Update after showing
    // binds the selection and clears the mark.
    FPanel.Update();
    EXPECT_TRUE(FPanel.IsStale());
    EXPECT_EQ(FPanel.Editor().GetBoundComponent(), nullptr);
    FShown = true;
    FPanel.Update();
    EXPECT_FALSE(FPanel.IsStale());
    EXPECT_NE(FPanel.Editor().GetBoundComponent(), nullptr);
}

TEST_F(CompSetPropPanel, AStoredValueLeavesNothingToUndo)
{
    TCaComponent* beam = Selected("KL1", "梁", "框架梁");
    FPanel.Update();
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    int stops = 0;
    FPanel.OnStopCommand = [&stops] { ++stops; };

    TThunderDataProvider& provider = FPanel.Editor().Provider();
    // The provider's two hooks are joined to the panel here, so a single SetEditText runs
    // BeforeStore, then the store, then AfterStore. HRValue is passed on by reference, which lets
    // BeforeStore set the result.
    provider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int Row, const std::string& Field,
                                                  kvld::TVariant& Value, int& HRValue) {
        FPanel.BeforeStore(Row, Field, Value, HRValue);
    };
    provider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int Row, const std::string& Field,
                                                 kvld::TVariant& Value, int&) { FPanel.AfterStore(Row, Field, Value); };
    EXPECT_EQ(provider.SetEditText(0, "ParamExpr", "300"), 0);
    EXPECT_EQ(beam->GetParamList()->GetParamExprByCode("标高"), "300");
    EXPECT_FALSE(undo.CanUndo(1));
    EXPECT_FALSE(undo.NonUndoable()) << "the change is closed";
    // One stored value ends exactly one command, so the open and close steps of the panel stay
    // paired.
    EXPECT_EQ(stops, 1);
}

} // namespace
