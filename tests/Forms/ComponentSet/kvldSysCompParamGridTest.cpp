// The parameter grid of the library component dialog without widgets: which
// cells take the editor with and without the library's lock, the "锁住"
// toggle and its pictures, the "构件名称" checks, the trench's earthwork
// coupling with the library's recalculation, and a beam's limbs and tie bars.
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TSysCompParamGridTest : ::testing::Test {
    // First member, so it is entered before any component is built and left after the last one is
    // gone.
    TCaNonUndoableScope FEditing;
    kvld::TRecordingNotifier FNotifier;
    // Installed by a member initializer, so messages raised while the store and its sets are being
    // built already reach the recorder.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    // Refers to a component inside FStore, so FStore has to be declared above it. In the same way
    // FDialog stands above FCells, which is constructed from it.
    TCaSysComponent& FTrench = *kvld::test::AddStoreSet(*FStore, "沟槽", "建筑工程", "土方", "挖土")->GetFirstComponent();
    kvld::TSysCompProperties FDialog;
    kvld::TSysCompParamGrid FCells{FDialog};

    TSysCompParamGridTest()
    {
        // A second set for the tests that need a neighbour: its name is the one already taken, and
        // its component shows whether a recalculation goes beyond the trench.
        kvld::test::AddStoreSet(*FStore, "基坑", "建筑工程", "土方", "挖土");
        FTrench.SetSpecialCode("挖沟槽土方");
        FCells.SetLibrary(FStore.get());
    }
    ~TSysCompParamGridTest() override { kvld::SetNotifier(FPrevious); }
    // Returns void because a fatal assertion needs it. A failure leaves only this helper; the
    // calling test goes on.
    void Load(bool Locked)
    {
        ASSERT_TRUE(FDialog.LoadComponent(&FTrench, dynamic_cast<const TCaSimpleCompBusiType*>(FStore->GetKindTree()),
                                          Locked));
    }
    static TCaCompParam* Param(TCaSysComponent& Component, const char* Code, const char* Expr)
    {
        // A new component may already hold the code from its default rows. Changing the present
        // parameter avoids a second one with the same code.
        TCaCompParam* present = Component.GetParamList()->FindParamByCode(Code);
        if (!present)
            return kvld::test::AddParam(Component, Code, Expr);
        present->SetParamExpr(Expr);
        return present;
    }
    // The default rows bring some shape-bound parameters; others are added.
    TCaCompParam* Bound(const char* Code)
    {
        if (TCaCompParam* present = FTrench.GetParamList()->FindParamByCode(Code)) {
            // A default row is accepted only if it really is a shape-bound parameter; a plain one
            // under the same code would test the wrong rules.
            EXPECT_NE(dynamic_cast<TCaDigitizerParam*>(present), nullptr) << Code;
            return present;
        }
        auto* made = kvld::NewObject<TCaDigitizerParam>();
        made->SetCode(Code);
        made->SetName(Code);
        made->SetOwner(FTrench.GetParamList());
        FTrench.GetParamList()->Add(made);
        return made;
    }
};

TEST_F(TSysCompParamGridTest, WhichCellsTakeTheEditorAndTheLockedLibraryRefusesThemAll)
{
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    TCaCompParam* fixed = kvld::test::AddParam(FTrench, "垫层宽度", "100", ptNumber);
    // The parameter's own lock closes every cell of its row, even in an unlocked library.
    fixed->SetISLock(true);
    TCaCompParam* colour = Bound("图形颜色");
    // The colour's lock is cleared explicitly, since a default row may come with either state. The
    // outline stays closed for another reason: it is a shape-bound parameter that may not be
    // edited at all.
    colour->SetISLock(false);
    TCaCompParam* outline = Bound("截面形状");
    // A group row is represented by the parameter list itself, so it is no TCaCompParam and offers
    // no cell for editing.
    TObject* group = FTrench.GetParamList();
    Load(false);
    const std::vector<std::string> fields{"Code", "ParamResult", "Units", "ISLock", "ParamExpr", "Notes"};
    struct TCase {
        TObject* Row;
        Texts Editable;
    };
    const TCase cases[] = {
        {depth, {"Units", "ParamExpr", "Notes"}},
        {fixed, {}},
        {colour, {"Units", "ParamExpr", "Notes"}},
        {outline, {}},
        {group, {}},
    };
    for (const TCase& test : cases) {
        Texts editable;
        // The last argument is the column's own default. It is true throughout, so each refusal
        // comes from the row or the field; "Code", "ParamResult" and "ISLock" are refused even for
        // the freely editable depth.
        for (const std::string& field : fields)
            if (FCells.CanEditCell(test.Row, field, true))
                editable.push_back(field);
        EXPECT_EQ(editable, test.Editable) << (test.Row == group ? std::string("group") : dynamic_cast<TCaCompParam*>(test.Row)->GetCode());
    }
    EXPECT_TRUE(FCells.CanEditCell(nullptr, "ParamExpr", true)) << "no row: the column's default";

    // The same two rows that took the editor before now refuse it in every field; only the
    // library's lock has changed.
    Load(true);
    for (TObject* row : {static_cast<TObject*>(depth), static_cast<TObject*>(colour)})
        for (const std::string& field : fields)
            EXPECT_FALSE(FCells.CanEditCell(row, field, true)) << field;
    EXPECT_FALSE(FCells.CanEditCell(depth, "AdjTag", true));
}

TEST_F(TSysCompParamGridTest, TheLockToggleChangesPlainAndOpenShapeParametersOnlyWhileUnlocked)
{
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    TCaCompParam* colour = Bound("图形颜色");
    TCaCompParam* outline = Bound("截面形状");
    Load(false);
    // The return value tells whether the click changed anything; two clicks bring the lock back to
    // where it was.
    EXPECT_TRUE(FCells.LockClicked(depth));
    EXPECT_TRUE(depth->GetISLock());
    EXPECT_TRUE(FCells.LockClicked(depth));
    EXPECT_FALSE(depth->GetISLock());
    // The starting state depends on the default row, so the test compares with it instead of
    // expecting a fixed value.
    const bool colourLocked = colour->GetISLock();
    EXPECT_TRUE(FCells.LockClicked(colour));
    EXPECT_NE(colour->GetISLock(), colourLocked);
    EXPECT_FALSE(FCells.LockClicked(outline));
    EXPECT_FALSE(outline->GetISLock());
    EXPECT_EQ(FCells.LockPicture(depth), kvld::TLockPicture::Open);
    // Set directly, since a click is refused here. The picture is then Fixed, whereas a plain
    // parameter locked by a click shows Locked.
    outline->SetISLock(true);
    EXPECT_EQ(FCells.LockPicture(outline), kvld::TLockPicture::Fixed) << "fixed: the manager may not change it";
    EXPECT_TRUE(FCells.LockClicked(depth));
    EXPECT_EQ(FCells.LockPicture(depth), kvld::TLockPicture::Locked);
    // Unlocks the depth again; the checks under the locked library at the end rely on it being
    // open.
    EXPECT_TRUE(FCells.LockClicked(depth));
    // The digitizer type's picture in its "结果" cell, and the colour swatch.
    TCaCompParam* type = Bound("数字化类型");
    // "线式面" shares picture 3 with "面"; "便签" and "无" have no picture and give -1.
    for (const auto& [text, index] : std::vector<std::pair<const char*, int>>{
             {"点", 0}, {"线", 1}, {"线段", 2}, {"面", 3}, {"线式面", 3}, {"便签", -1}, {"无", -1}}) {
        type->SetParamExpr(text);
        EXPECT_EQ(FCells.DigitizerPictureIndex(type, "ParamResult"), index) << text;
        EXPECT_EQ(FCells.DigitizerPictureIndex(type, "ParamExpr"), -1) << text;
    }
    EXPECT_EQ(FCells.DigitizerPictureIndex(depth, "ParamResult"), -1);
    // Starts at a value that is not the colour, so 255 can only come from the call.
    int swatch = -1;
    // The colour is set on the component, not on the parameter, and the parameter's row still
    // shows it. The swatch appears in the result and expression cells but not in the units.
    FTrench.SetDigitizerColor(255);
    EXPECT_TRUE(FCells.ShapeColourSwatch(colour, "ParamResult", swatch));
    EXPECT_EQ(swatch, 255);
    EXPECT_TRUE(FCells.ShapeColourSwatch(colour, "ParamExpr", swatch));
    EXPECT_FALSE(FCells.ShapeColourSwatch(colour, "Units", swatch));
    EXPECT_FALSE(FCells.ShapeColourSwatch(depth, "ParamResult", swatch));
    EXPECT_EQ(FCells.LockPicture(FTrench.GetParamList()), kvld::TLockPicture::None);
    Load(true);
    // The depth itself is unlocked, yet the library's lock alone makes its picture Fixed.
    EXPECT_EQ(FCells.LockPicture(depth), kvld::TLockPicture::Fixed);
    EXPECT_FALSE(FCells.LockClicked(depth)) << "a locked library keeps its parameters as they are";
    EXPECT_FALSE(depth->GetISLock());
}

TEST_F(TSysCompParamGridTest, TheNameIsTrimmedAndRefusedEmptyOrTakenByAnotherSet)
{
    TCaCompParam* name = FTrench.GetParamList()->FindParamByCode("构件名称");
    ASSERT_NE(name, nullptr);
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    Load(false);
    struct TCase {
        const char* Typed;
        bool Stored;
        const char* Value;
    };
    // The text is trimmed in place before it is judged, so two blanks come back as "" even though
    // they are refused. " 沟槽 " is accepted because after trimming it is the trench's own name;
    // "基坑" belongs to the other set.
    for (const TCase& test : {TCase{"  ", false, ""}, TCase{"基坑", false, "基坑"}, TCase{" 沟槽 ", true, "沟槽"},
                              TCase{"新沟槽", true, "新沟槽"}}) {
        std::string value = test.Typed;
        EXPECT_EQ(FCells.BeforeStore(name, "ParamExpr", value), test.Stored) << test.Typed;
        EXPECT_EQ(value, test.Value);
    }
    // Trimming is not limited to the name: an ordinary expression loses its blanks too, and is
    // stored without a name check.
    std::string typed = " 2000 ";
    EXPECT_TRUE(FCells.BeforeStore(depth, "ParamExpr", typed));
    EXPECT_EQ(typed, "2000");
    Texts messages;
    for (const auto& entry : FNotifier.FMessages)
        messages.push_back(entry.FText);
    // Exactly one message for each refused name, in the order typed; the accepted ones report
    // nothing.
    EXPECT_EQ(messages, (Texts{"构件名称不能为空！", "构件类别名称已经存在！"}));
}

TEST_F(TSysCompParamGridTest, TheTrenchsSlopeAndShoringFollowEachOther)
{
    TCaCompParam* method = kvld::test::AddParam(FTrench, "放坡方式", "由垫层上表面双面放坡");
    TCaCompParam* shoring = kvld::test::AddParam(FTrench, "支设挡土板", "不支设");
    TCaCompParam* scaffold = kvld::test::AddParam(FTrench, "计算脚手架", "否");
    Load(false);
    // The test writes the value itself and then calls AfterStore, the step that couples the
    // parameters. One-sided sloping turns the shoring from "不支设" to "单面".
    method->SetParamExpr("由垫层下表面单面放坡");
    FCells.AfterStore(method, "ParamExpr");
    EXPECT_EQ(shoring->GetParamExpr(), "单面");
    TCaSysComponent& pit = *FStore->GetSet(FStore->IndexOfSetName("基坑"))->GetFirstComponent();
    // Cleared by hand so that a true value afterwards proves a recalculation. The pit is not the
    // component loaded in the dialog.
    pit.SetIsCalculated(false);
    // The coupling also runs the other way: shoring set back to "不支设" returns the method to
    // two-sided sloping from the upper surface.
    shoring->SetParamExpr("不支设");
    FCells.AfterStore(shoring, "ParamExpr");
    EXPECT_EQ(method->GetParamExpr(), "由垫层上表面双面放坡");
    EXPECT_TRUE(pit.GetIsCalculated()) << "every set of the library is recalculated";
    // Its values come from lists only, and "计算脚手架" offers 是 and 否.
    EXPECT_TRUE(FCells.IsCellReadOnly(method, "ParamExpr"));
    EXPECT_TRUE(FCells.IsCellReadOnly(scaffold, "ParamExpr"));
    std::vector<std::string> items;
    ASSERT_TRUE(FCells.PickList(scaffold, "ParamExpr", items));
    EXPECT_EQ(items, (Texts{"是", "否"}));
}

TEST_F(TSysCompParamGridTest, ABeamsHoopGivesItsLimbsAndSideBarsResetTheTies)
{
    struct TCase {
        const char* SubClass;
        const char* Hoop;
        const char* Limbs;
    };
    // The limbs are the number in brackets: "A8@100/200(4)" gives 4, and without brackets the
    // field becomes empty. For "圈梁" the bracket is not taken over and the limbs are still 2.
    for (const TCase& test : {TCase{"框架梁", "A8@100/200(4)", "4"}, TCase{"框架梁", "A8@200", ""},
                              TCase{"圈梁", "A8@200(4)", "2"}}) {
        TCaSysComponent& beam = *kvld::test::AddStoreSet(*FStore, test.SubClass, "建筑工程", "梁", test.SubClass)
                                     ->GetFirstComponent();
        TCaCompParam* hoop = Param(beam, "箍筋", test.Hoop);
        // Starts at 2, a value that neither "框架梁" case expects, so both of those have to change
        // it.
        TCaCompParam* limbs = Param(beam, "肢数", "2");
        TCaCompParam* side = Param(beam, "侧面纵筋", "G4B12");
        TCaCompParam* ties = Param(beam, "拉筋", "A8");
        ASSERT_TRUE(FDialog.LoadComponent(&beam, nullptr, false));
        FCells.AfterStore(hoop, "ParamExpr");
        EXPECT_EQ(limbs->GetParamExpr(), test.Limbs) << test.SubClass << " " << test.Hoop;
        // Storing the side bars resets the ties from "A8" to "A6" for each of the three beams,
        // whatever the hoop was.
        FCells.AfterStore(side, "ParamExpr");
        EXPECT_EQ(ties->GetParamExpr(), "A6");
    }
    // The expression's button follows the current parameter.
    TCaCompParam* soil = Param(FTrench, "土壤类别", "普通土");
    // The dialog still holds the last beam, so the trench has to be loaded again before its rows
    // can become current.
    Load(false);
    FDialog.SetCurrentRow(FTrench.GetParamList()->FindParamByCode("构件名称"));
    EXPECT_EQ(FCells.ButtonStyle("ParamExpr", tgbsNone), tgbsEllipsis);
    FDialog.SetCurrentRow(soil);
    EXPECT_EQ(FCells.ButtonStyle("ParamExpr", tgbsNone), tgbsDropDown);
    // The units have a drop-down of their own, while the notes simply return the style passed in
    // as the default.
    EXPECT_EQ(FCells.ButtonStyle("Units", tgbsNone), tgbsDropDown);
    EXPECT_EQ(FCells.ButtonStyle("Notes", tgbsAuto), tgbsAuto);
}

} // namespace
