// The pillar table's data view, the typing rules of its editor and the
// writing of a layer into a pillar definition.
#include "BusiModel/CadTables/kvldPillarTableEdits.h"
#include "BusiModel/CadTables/unCaPillarTableMediator.h"
#include "BusiModel/CadTables/unCaPillarTableView.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/PillarTableTestSupport.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The list is fetched from the project, so project has to be declared before it. The storeys are
// set up before a test adds its first layer, which is why successive layers of one pillar read
// "0~3" and "3~6".
struct TTable {
    kvld::test::THostProject project;
    TCaPillarItemList* list = project.Host<TCaPillarItemList>("PIList");
    TTable() { kvld::test::UseThreeStoreys(); }
    // The add call returns the index of the new entry. Tests keep the returned references while
    // adding further pillars and compare their addresses later, so entries must not move when the
    // list grows.
    TCaPillarItem& Pillar(std::string_view Name) { return *list->EntryAt(list->AddPillarNamed(Name)); }
    TCaPillarItem& Layer(TCaPillarItem& Pillar) { return *Pillar.RowAt(list->AddFloorRow(Pillar)); }
};

// The rows are those of the last DataBind. One getter serves both kinds of row: it answers the
// name for a pillar and the height range for a layer. A row object of another type would make the
// cast null.
std::vector<std::string> Rows(TCaPillarTableView& View)
{
    std::vector<std::string> rows;
    for (int r = 0; r < View.GetRowCount(); ++r)
        rows.push_back(dynamic_cast<TCaPillarItem*>(View.GetRowObject(r))->GetDisplayFloorHeight());
    return rows;
}

using Texts = std::vector<std::string>;

TEST(PillarTableView, ListsEveryPillarWithTheLayersOfExpandedOnesOnly)
{
    TTable t;
    TCaPillarItem& kz1 = t.Pillar("KZ1");
    t.Layer(kz1);
    t.Layer(kz1);
    TCaPillarItem& kz2 = t.Pillar("KZ2");
    t.Layer(kz2);
    TCaPillarTableView view;
    view.SetOwnerObject(t.list);
    // No Expand call comes before this, so new pillars start out expanded. After every later
    // change of expansion, filter or owner the test binds again before it looks at the rows.
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(Rows(view), (Texts{"KZ1", "0~3", "3~6", "KZ2", "0~3"}));

    view.CollapseAll();
    view.DataBind();
    EXPECT_EQ(Rows(view), (Texts{"KZ1", "KZ2"}));
    // Only KZ2 opens here; KZ1 keeps the collapsed state that CollapseAll gave it.
    kz2.Expand(false);
    view.DataBind();
    EXPECT_EQ(Rows(view), (Texts{"KZ1", "KZ2", "0~3"}));

    view.ExpandAll();
    // The handler turns down kz1 alone and would accept its layers. They vanish all the same,
    // because the layers of a refused pillar are not listed.
    view.OnFilterRow = [&](TObject* Object, bool& Accept) { Accept = Object != &kz1; };
    view.DataBind();
    EXPECT_EQ(Rows(view), (Texts{"KZ2", "0~3"})) << "a filtered pillar takes its layers along";

    // The text starts as "x" so that the empty result proves GetViewName writes to it.
    std::string text = "x";
    view.GetViewName(text);
    EXPECT_EQ(text, "");
    // Without an owner the bind answers -1 and also clears the rows of the bind before.
    view.SetOwnerObject(nullptr);
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 0);
}

TEST(PillarTableEdits, KeysAndLockedColumns)
{
    struct TKey {
        const char* Field;
        bool Layer;
        char16_t Key;
        bool Accepted;
    };
    // Size takes digits, the star and backspace (u'\x8'), but no x, X or 乘 as a separator.
    // DisplayFloorHeight limits its keys on layer rows only, since on a pillar row the same column
    // holds the name and must take letters. The star is refused for AllLongSteel yet allowed for
    // HoopSteel.
    const TKey keys[] = {
        {"Size", false, u'6', true},         {"Size", false, u'*', true},
        {"Size", false, u'x', false},        {"Size", false, u'X', false},
        {"Size", false, u'\x8', true},       {"Size", false, u'乘', false},
        {"DisplayFloorHeight", true, u'~', true}, {"DisplayFloorHeight", true, u'-', true},
        {"DisplayFloorHeight", true, u'a', false}, {"DisplayFloorHeight", false, u'a', true},
        {"AllLongSteel", false, u'*', false}, {"AllLongSteel", false, u'C', true},
        {"HoopSteel", false, u'*', true},
    };
    for (const TKey& k : keys)
        EXPECT_EQ(kvld::PillarTableAcceptsKey(k.Field, k.Layer, k.Key), k.Accepted)
            << k.Field << " " << static_cast<int>(k.Key);

    // The first argument decides which way of giving the long bars is shut: 1 locks the separate
    // corner and side bars, 2 locks AllLongSteel, and 3 locks neither.
    EXPECT_TRUE(kvld::PillarTableLocksField(1, "CornerSteel"));
    EXPECT_TRUE(kvld::PillarTableLocksField(1, "BLongSteel"));
    EXPECT_FALSE(kvld::PillarTableLocksField(1, "AllLongSteel"));
    EXPECT_TRUE(kvld::PillarTableLocksField(2, "AllLongSteel"));
    EXPECT_FALSE(kvld::PillarTableLocksField(2, "HLongSteel"));
    EXPECT_FALSE(kvld::PillarTableLocksField(3, "AllLongSteel"));
    EXPECT_FALSE(kvld::PillarTableLocksField(3, "CornerSteel"));
}

TEST(PillarTableEdits, StarsLeaveTheLongBarsAndColumnsWithoutACheckAreTaken)
{
    std::string message;
    std::string value = "4C22*";
    // The check edits the value in place, so a caller has to store the string as it is after the
    // call and not the text that was typed.
    kvld::CheckPillarTableSteel("AllLongSteel", value, message);
    EXPECT_EQ(value.find('*'), std::string::npos);
    value = "whatever";
    // A column without a steel check answers Taken and leaves the text untouched, so callers can
    // pass any column through the same function.
    EXPECT_EQ(kvld::CheckPillarTableSteel("ConcreteGrade", value, message), kvld::TPillarTableCheck::Taken);
    EXPECT_EQ(value, "whatever");
    EXPECT_EQ(kvld::PillarTableSteelParam("HoopType"), "肢数");
    // An empty name tells that the column belongs to no steel parameter.
    EXPECT_EQ(kvld::PillarTableSteelParam("Size"), "");
}

// A pillar definition with a section of the class and one template holding
// "截面尺寸" = "400*400".
std::unique_ptr<TCaComponentSet> Definition(const char* ShapeClass, bool WithTemplate = true)
{
    auto set = kvld::MakeObject<TCaComponentSet>();
    set->SetCompCategory("柱");
    set->SetCompSubClass("砼柱");
    set->SetName("KZ1");
    auto made = GetParameterizeShapeFactory().CreateShape(ShapeClass);
    // The shape is initialised before the move below, as made is empty after it.
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(made.get()))
        shape->InitNewShape();
    set->SetParameterizeShape(std::move(made));
    if (WithTemplate) {
        auto* item = kvld::NewObject<TCaTemplateComponent>();
        item->ChangeName("KZ1");
        {
            // The inner braces bound the suspension: it covers the adding of the parameter and has
            // ended when the template joins the set.
            kvld::TUndoSuspendScope suspended;
            item->GetParamList()->AddParam("截面尺寸", "截面尺寸", etEditBox, pitInput, ptText, "", false, "400*400");
        }
        set->AddTemplate(item);
    }
    return set;
}

// Works only for sets whose shape class derives from TCaListParameterizeShape, because the result
// of the cast is dereferenced without a test.
TCaListParameterizeShape& Section(TCaComponentSet& Set)
{
    return *dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
}

std::string Dim(TCaComponentSet& Set, const char* Code)
{
    std::string text;
    Section(Set).GetShapeParamList()->GetParamExprByCode(Code, text);
    return text;
}

// Bars are kept in the steel list of the section, apart from the dimensions that Dim reads from
// the shape list.
std::string Bar(TCaComponentSet& Set, const char* Code)
{
    std::string text;
    Section(Set).GetSteelParamList()->GetParamExprByCode(Code, text);
    return text;
}

// Needs a definition made with a template, since the current template is dereferenced.
std::string SectionSize(TCaComponentSet& Set)
{
    return Set.GetCurrentTemplate()->GetParamList()->GetParamExprByCode("截面尺寸");
}

TEST(PillarTableMediator, ALayersSizeSetsTheSectionOnlyWhenItReadsAsNumbers)
{
    TTable t;
    TCaPillarItem& pillar = t.Pillar("KZ1");
    TCaPillarItem& layer = t.Layer(pillar);
    struct TCase {
        const char* Shape;
        const char* Size;
        // Empty where the dimension keeps its value.
        const char* First;
        const char* FirstCode;
        const char* Second;
        const char* SecondCode;
        const char* TemplateSize;
    };
    // "600*500" sets b, h and the template text together. "600X500" and "600*" change nothing at
    // all, so a size that can be read only in part leaves no 600 behind in b. For the round shape
    // 800 goes into D, while the template keeps "400*400"; D is named twice to fill both code
    // columns.
    const TCase cases[] = {
        {"TCaRectangleParameterizeShape", "600*500", "600", "b", "500", "h", "600*500"},
        {"TCaRectangleParameterizeShape", "600X500", "", "b", "", "h", "400*400"},
        {"TCaRectangleParameterizeShape", "600*", "", "b", "", "h", "400*400"},
        {"TCaRoundParameterizeShape", "800", "800", "D", "800", "D", "400*400"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Shape) + " " + c.Size);
        auto set = Definition(c.Shape);
        // The present value is read before the layer is applied, so "unchanged" holds whatever
        // dimension a new shape starts with.
        const std::string first = *c.First ? c.First : Dim(*set, c.FirstCode);
        const std::string second = *c.Second ? c.Second : Dim(*set, c.SecondCode);
        // The layer is reused with a new size in each turn, while the definition is made afresh,
        // so no case sees what an earlier one wrote.
        layer.SetSize(c.Size);
        TCaPillarTableMediator::ApplyPillarLayer(set.get(), &layer);
        EXPECT_EQ(Dim(*set, c.FirstCode), first);
        EXPECT_EQ(Dim(*set, c.SecondCode), second);
        EXPECT_EQ(SectionSize(*set), c.TemplateSize);
    }
}

TEST(PillarTableMediator, EveryBarIsWrittenAlsoWhenEmptyAndMissingArgumentsChangeNothing)
{
    TTable t;
    TCaPillarItem& pillar = t.Pillar("KZ1");
    TCaPillarItem& layer = t.Layer(pillar);
    layer.SetSize("500*500");
    layer.SetAllLongSteel("");
    layer.SetCornerSteel("4C25");
    layer.SetBLongSteel("2C22");
    layer.SetHLongSteel("3C22");
    layer.SetHoopSteel("A10@100/200");
    layer.SetHoopType("4*5");
    layer.SetBSide(2);
    layer.SetHSide(3);
    auto set = Definition("TCaRectangleParameterizeShape");
    // The old value is planted so that the empty AllLongSteel can be seen to overwrite it; without
    // it, an empty result would also fit a bar that was skipped.
    Section(*set).GetSteelParamList()->SetParamExprByCode("全部纵筋", "12C20");
    TCaPillarTableMediator::ApplyPillarLayer(set.get(), &layer);
    EXPECT_EQ(Bar(*set, "全部纵筋"), "");
    EXPECT_EQ(Bar(*set, "角筋"), "4C25");
    EXPECT_EQ(Bar(*set, "B边一侧中部筋"), "2C22");
    EXPECT_EQ(Bar(*set, "H边一侧中部筋"), "3C22");
    EXPECT_EQ(Bar(*set, "箍筋"), "A10@100/200");
    EXPECT_EQ(Bar(*set, "肢数"), "4*5");
    // The side counts are set as the integers 2 and 3 and arrive in the steel list as text.
    EXPECT_EQ(Bar(*set, "B"), "2");
    EXPECT_EQ(Bar(*set, "H"), "3");

    // The section exists here and could take the bars, but a definition without a current template
    // is left alone as a whole.
    auto bare = Definition("TCaRectangleParameterizeShape", false);
    TCaPillarTableMediator::ApplyPillarLayer(bare.get(), &layer);
    EXPECT_EQ(Bar(*bare, "角筋"), "") << "no current template: nothing is written";
    // Either argument may be null; these calls only have to return.
    TCaPillarTableMediator::ApplyPillarLayer(nullptr, &layer);
    TCaPillarTableMediator::ApplyPillarLayer(set.get(), nullptr);
}

} // namespace
