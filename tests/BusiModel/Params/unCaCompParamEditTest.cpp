// How a component parameter reads, writes and shows its expression, and what
// property grids may do with it.
#include "BusiModel/Params/unCaCompParamList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A component with a location text, an optional arc section and the
// parameter references it was told to rename.
class TEditComponent : public TCaComponent {
    KVLD_CLASS(TEditComponent, TCaComponent)

public:
    std::string FCategory;
    std::string FSubClass;
    std::string FLocation;
    // Expressions the component derives, by parameter code. A code without an entry gets its
    // current text back, so the parameter then shows its own expression.
    std::map<std::string, std::string> FInherited;
    bool FMultiPolygonMaster = false;
    std::vector<std::string> FRenamed;
    // Not owned. The fixture's constructor points it at its list; in a component made without the
    // fixture it stays null.
    TCaCompParamList* FParams = nullptr;

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    // The object asked about is ignored, so setting the one field steers this question and
    // GetCategory together.
    std::string CompCategoryOf(TObject*) const override { return FCategory; }
    std::string CompSubClassOf(TObject*) override { return FSubClass; }
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Current) override
    {
        const auto found = FInherited.find(std::string(Code));
        return found == FInherited.end() ? std::string(Current) : found->second;
    }
    std::string GetLocation() override { return FLocation; }
    void SetLocation(std::string_view Value) override { FLocation = Value; }
    bool GetIsMultiPolygonMaster() override { return FMultiPolygonMaster; }
    void ReplaceParamReference(TCaCompParam*, std::string_view OldCode, int Flag, std::string_view NewCode) override
    {
        // Each call is kept as old>new/flag, for example 顶标高>顶标高0/1, so one string comparison
        // checks all three.
        FRenamed.push_back(std::string(OldCode) + ">" + std::string(NewCode) + "/" + std::to_string(Flag));
    }
    TCaCompParamList* GetParamList() override { return FParams; }
};

class TArcComponent : public TEditComponent {
    KVLD_CLASS(TArcComponent, TEditComponent)

public:
    bool FArc = false;
    bool IsFirstSectionShapeArc() override { return FArc; }
};

// A parameter that records the change kinds it sends and handles them as any other.
class TKindRecordingParam : public TCaCompParam {
public:
    std::vector<int> FKinds;

protected:
    // The kind is noted before the base class handles the message, so FKinds keeps the order of
    // sending and the handling itself is unchanged.
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg == CM_CHANGE)
            FKinds.push_back(static_cast<int>(Message.WParam));
        return TCaCompParam::DispatchMessage(Message);
    }
};

// The notifier's messages for the life of the fixture.
struct TRecordedMessages {
    // Must be declared before FFormer, whose initializer already hands the recorder's address to
    // SetNotifier.
    kvld::TRecordingNotifier FRecorder;
    kvld::INotifier* FFormer = kvld::SetNotifier(&FRecorder);
    // A destructor's body runs before the members are destroyed, so the recorder is still alive
    // when it is replaced.
    ~TRecordedMessages() { kvld::SetNotifier(FFormer); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FRecorder.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

// Builds the chain from parameter to list to component that the tests ask through. FList is
// declared after FComponent and so destroyed first, which keeps its owner alive for as long as the
// list exists.
template <class TComponent> struct TEditFixture {
    kvld::test::TProgramSeparator FSeparator;
    TComponent FComponent;
    TCaCompParamList FList;

    TEditFixture()
    {
        // Both directions are needed: parameters reach the component through their owners, and the
        // component reaches the list through FParams.
        FList.SetOwner(&FComponent);
        FComponent.FParams = &FList;
    }

    // Adds a parameter as if it had been loaded, not typed. The expression goes straight to the
    // expression object and the code through the base class setter, so the parameter starts out
    // unchanged. The owner must be set before FList.Add, because the list refuses a parameter that
    // belongs elsewhere.
    template <class TParam = TCaCompParam>
    TParam* Add(std::string_view Code, std::string_view Expr, TCaParamType Type = ptNumber)
    {
        std::unique_ptr<TParam> param = kvld::MakeUnrecorded<TParam>();
        param->SetOwner(&FList);
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        param->SetParamType(Type);
        param->ParamExprObject().SetExpr(Expr);
        // The unique_ptr lets go only after Add has returned, so a parameter refused with an
        // exception is freed here and one that was taken stays with the list.
        FList.Add(param.get());
        return param.release();
    }
};

using TFixture = TEditFixture<TEditComponent>;

} // namespace

KVLD_DEFINE_CLASS(TEditComponent, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS(TArcComponent, TEditComponent, nullptr, {})

TEST(CompParamEdit, NumbersTooLongAreRefusedWithTheValidatorsLimits)
{
    TFixture f;
    TRecordedMessages messages;
    TCaCompParam* p = f.Add("长", "5");
    struct TCase {
        const char* FTyped;
        const char* FStored;
        const char* FWarning;
    };
    // The cases share one parameter and must run in this order, as a refused text leaves the
    // result of the case before. Thirteen integer digits are refused and twelve are taken.
    // 1234567890.1234567 is stored with three decimals and no warning, while 12345678901.23456 is
    // refused and leaves 123456789012 standing.
    const TCase cases[] = {
        // A sign or a formula is not judged by its length.
        {"-123456789.1235678", "-123456789.1235678", nullptr},
        {"[宽]*1.1234567+2.1234567", "[宽]*1.1234567+2.1234567", nullptr},
        // A refused number keeps the text before.
        {"1234567890123", "[宽]*1.1234567+2.1234567", "整数长度不可超过12位！小数部分取3位有效数字。"},
        {"1234567890.1234567", "1234567890.123", nullptr},
        {"123456789012", "123456789012", nullptr},
        {"12345678901.23456", "123456789012", "数值长度不可超过15位！小数部分取3位有效数字。"},
    };
    for (const TCase& c : cases) {
        messages.FRecorder.FMessages.clear();
        p->SetParamExpr(c.FTyped);
        EXPECT_EQ(p->GetParamExpr(), c.FStored) << c.FTyped;
        EXPECT_EQ(messages.Texts(), c.FWarning ? std::vector<std::string>{c.FWarning} : std::vector<std::string>{})
            << c.FTyped;
    }
    // Messages are cleared at the start of each turn, so the warning of the last case is still
    // here to have its kind checked.
    ASSERT_FALSE(messages.FRecorder.FMessages.empty());
    EXPECT_EQ(messages.FRecorder.FMessages[0].FKind, kvld::TMessageKind::Warning);

    // A text parameter takes any length.
    TCaCompParam* text = f.Add("说明", "", ptText);
    text->SetParamExpr("1234567890123456789");
    EXPECT_EQ(text->GetParamExpr(), "1234567890123456789");
}

TEST(CompParamEdit, DefaultsNameAndLocation)
{
    TFixture f;
    f.FComponent.FCategory = "梁";
    auto* grade = f.Add<TKindRecordingParam>("砼强度等级", "C30", ptText);
    // 默认 and 工程默认 act as commands and are not stored as text: the expression stays C30 and the
    // parameter unchanged.
    grade->SetParamExpr("默认");
    EXPECT_EQ(grade->ParamExprObject().GetExpr(), "C30");
    EXPECT_FALSE(grade->GetIsCompParamChanged());
    EXPECT_EQ(grade->FKinds, std::vector<int>{2}) << "the change is sent even when nothing is stored";
    grade->SetParamExpr("工程默认");
    EXPECT_EQ(grade->FKinds, (std::vector<int>{2, 2}));

    // The location belongs to the component. Typing passes the text to SetLocation and reading
    // asks GetLocation, so the parameter's own text stays 旧 and no change message is sent.
    auto* location = f.Add<TKindRecordingParam>("位置", "旧", ptText);
    location->SetParamExpr("1-2/A");
    EXPECT_EQ(f.FComponent.FLocation, "1-2/A");
    EXPECT_EQ(location->ParamExprObject().GetExpr(), "旧");
    EXPECT_EQ(location->GetParamExpr(), "1-2/A");
    EXPECT_TRUE(location->FKinds.empty());

    auto* name = f.Add<TKindRecordingParam>("构件名称", "", ptText);
    name->SetParamExpr("KL-1");
    EXPECT_EQ(f.FComponent.GetName(), "KL-1");
    EXPECT_EQ(name->GetParamExpr(), "KL-1");
    EXPECT_TRUE(name->FKinds.empty()) << "a component's name ends there";
    EXPECT_FALSE(name->GetIsCompParamChanged());
    // With this category the same typing still renames the component, but a change of kind 52
    // follows, which the 梁 above did not send.
    f.FComponent.FCategory = "门窗洞口";
    name->SetParamExpr("M-1");
    EXPECT_EQ(f.FComponent.GetName(), "M-1");
    EXPECT_EQ(name->FKinds, std::vector<int>{52});
    EXPECT_FALSE(name->GetIsCompParamChanged()) << "the name is the component's already, so nothing differs";
}

TEST(CompParamEdit, ATypedTextMarksTheParameterChangedOutsideTheGuards)
{
    TFixture f;
    TCaCompParam* p = f.Add("宽", "300");
    {
        // Within this scope the text is stored without marking the parameter as changed. The inner
        // braces end the scope before the flag is read, so the flag was really left alone and not
        // just hidden.
        kvld::TParamSyncScope syncing;
        p->SetParamExpr("400");
    }
    EXPECT_EQ(p->GetParamExpr(), "400");
    EXPECT_FALSE(p->GetIsCompParamChanged());
    {
        // A different switch with the same effect on the flag: this one is seen through
        // NotificationsSuppressed, the one above through GetParamSyncInProgress.
        kvld::TNotifySuspendScope refreshing;
        p->SetParamExpr("500");
    }
    EXPECT_EQ(p->GetParamExpr(), "500");
    EXPECT_FALSE(p->GetIsCompParamChanged());
    p->SetParamExpr("500");
    EXPECT_FALSE(p->GetIsCompParamChanged()) << "the same text is no edit";
    p->SetParamExpr("600");
    EXPECT_TRUE(p->GetIsCompParamChanged());

    // Both guards give back the former value, also when an exception passes.
    const auto failInside = [](auto Guard) {
        try {
            // The argument is itself a live scope for the length of the call, so inner is a second
            // level, unwound by the exception while the first still holds.
            decltype(Guard) inner;
            throw std::runtime_error("x");
        } catch (const std::runtime_error&) {
        }
    };
    failInside(kvld::TNotifySuspendScope{});
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    {
        kvld::TNotifySuspendScope outer;
        failInside(kvld::TNotifySuspendScope{});
        // The inner scope gives back the value it found, which is true here. If it simply reset
        // the switch to false, the outer scope would end early.
        EXPECT_TRUE(TCaBaseItemNotify::NotificationsSuppressed());
    }
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    failInside(kvld::TParamSyncScope{});
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
}

TEST(CompParamEdit, TheExpressionShowsWhatTheComponentHolds)
{
    TEditFixture<TArcComponent> f;
    f.FComponent.SetName("QL1");
    TCaCompParam* name = f.Add("构件名称", "旧名", ptText);
    TCaCompParam* cover = f.Add("保护层厚度", "25");
    TCaCompParam* arc = f.Add("圆弧形梁", "自", ptText);
    // The component's name is shown, not the stored 旧名.
    EXPECT_EQ(name->GetParamExpr(), "QL1");
    // As long as the parameter is unchanged, the component's derived 30 hides the stored 25;
    // marking it as changed brings the 25 back.
    f.FComponent.FInherited["保护层厚度"] = "30";
    EXPECT_EQ(cover->GetParamExpr(), "30");
    cover->SetIsCompParamChanged(true);
    EXPECT_EQ(cover->GetParamExpr(), "25");
    // The stored 自 is not shown. The answer comes from the component's section shape at each read,
    // so it follows FArc without any message to the parameter.
    EXPECT_EQ(arc->GetParamExpr(), "否");
    f.FComponent.FArc = true;
    EXPECT_EQ(arc->GetParamExpr(), "是");

    // A project component without section shapes is no arc; without a
    // component the text itself.
    TFixture plain;
    EXPECT_EQ(plain.Add("圆弧形墙", "自", ptText)->GetParamExpr(), "否");
    TCaCompParam alone;
    alone.TCaBaseItem::SetCode("构件名称");
    alone.ParamExprObject().SetExpr("独");
    EXPECT_EQ(alone.GetParamExpr(), "独");
}

TEST(CompParamEdit, DisplayFormsWithNames)
{
    TFixture f;
    TCaCompParam* a = f.Add("A", "[b]*2+1");
    TCaCompParam* b = f.Add("B", "3");
    b->SetName("宽");
    f.FList.CalculateAll();
    // The reference [b] finds B in spite of its case and is shown by that parameter's name, while
    // * and + become full-width signs.
    EXPECT_EQ(a->GetParamChsExpr(), "宽×2＋1");
    EXPECT_EQ(b->GetParamChsExpr(), "3") << "nothing precedes it";
    // Back from the display form: the codes typed (any case) are bracketed.
    a->SetParamChsExpr("b×3－1");
    // The typed b comes back as [B], in the spelling of the parameter's own code, and the
    // full-width signs become * and - again.
    EXPECT_EQ(a->GetParamExpr(), "[B]*3-1");
    a->SetParamChsExpr("[B]÷b");
    EXPECT_EQ(a->GetParamExpr(), "[B]/b") << "a code already in brackets stays as written";

    // In a cycle the parameter ordered second refers to one ordered later: that keeps its brackets.
    TCaCompParam* c = f.Add("C", "[D]+1");
    TCaCompParam* d = f.Add("D", "[C]*2");
    d->SetName("深");
    // The walk from C reaches D first, so D is ordered before C. C can therefore show the name 深,
    // while D's reference points forward and stays [C].
    EXPECT_EQ(c->GetParamChsExpr(), "深＋1");
    EXPECT_EQ(d->GetParamChsExpr(), "[C]×2");

    // Outside a list the text itself, and the reverse is not taken.
    TCaCompParam alone;
    alone.ParamExprObject().SetExpr("[B]*2");
    EXPECT_EQ(alone.GetParamChsExpr(), "[B]*2");
    alone.SetParamChsExpr("宽");
    EXPECT_EQ(alone.GetParamExpr(), "[B]*2");
}

TEST(CompParamEdit, MathFormsOfCheckedNumbersAndTheirCycles)
{
    TFixture f;
    TCaCompParam* area = f.Add("面", "[宽]*[单位换算系数]");
    TCaCompParam* width = f.Add("宽", "3");
    f.FList.CalculateAll();
    // Each referenced parameter appears as its value followed by its name in angle brackets. The
    // unit factor counts as 1 outside a project and gets no name.
    EXPECT_EQ(f.FList.GetMathExprTextByCode("面"), "3<宽>×1");
    EXPECT_EQ(f.FList.GetMathExprTextByCode("面"), f.FList.GetParamMathExprByCode("面"));
    // A parameter that is not checked has no math form, even though its value is still calculated.
    area->SetIsChecked(false);
    EXPECT_EQ(f.FList.GetMathExprTextByCode("面"), "");
    f.Add("名", "[宽]", ptText);
    EXPECT_EQ(f.FList.GetMathExprTextByCode("名"), "") << "only numbers";
    EXPECT_EQ(f.FList.GetMathExprTextByCode("无"), "");

    // Grids: the value, or the translated formula without values.
    std::string text;
    // The last argument chooses between the value, when false, and the formula, when true. The
    // grid's formula leaves out the names in angle brackets.
    width->GetDisplayText(text, "", false);
    EXPECT_EQ(text, "3");
    area->GetDisplayText(text, "", true);
    EXPECT_EQ(text, "3×1");
    width->SetDispExprType(deNotDisp);
    area->GetDisplayText(text, "", true);
    EXPECT_EQ(text, "3×1") << "a referenced value shows as its number";

    // Parameters that refer to each other end: the one being translated shows its name.
    TCaCompParam* p = f.Add("P", "[Q]+1");
    TCaCompParam* q = f.Add("Q", "[P]*2");
    p->SetName("甲");
    p->SetDispExprType(deDisp);
    q->SetDispExprType(deDisp);
    // With deDisp, Q's formula stands in place of its value. Translating P meets [Q], which opens
    // as [P]*2; P is already being translated, so its name 甲 ends the cycle. That gives 甲×2, then
    // <Q>, then +1.
    EXPECT_EQ(p->GetParamMathExpr(), "甲×2<Q>+1");
    q->GetDisplayText(text, "", true);
    // Seen from Q the cycle ends at Q. P's formula Q+1 is put in parentheses because it is a sum
    // inside a product.
    EXPECT_EQ(text, "(Q+1)×2");
}

TEST(CompParamEdit, ReadOnlyRules)
{
    TFixture f;
    TCaCompParam* cushion = f.Add("垫层底面积", "1");
    struct TCase {
        const char* FCode;
        const char* FSubClass;
        bool FTopComponent;
        bool FTransit;
        bool FReadOnly;
    };
    // Neighbouring cases differ in what decides them. An owner above the component turns 构件名称
    // read-only, a transit value does so for 宽, and the subclass decides for 板厚 and 墙厚. The other
    // codes are judged with an empty subclass.
    const TCase cases[] = {
        {"截面形式", "", true, false, true},
        {"截面尺寸", "", true, false, true},
        {"板厚", "基础梁", true, false, true},
        // The slab thickness rule ends the test: nothing later makes it read-only.
        {"板厚", "框架梁", true, true, false},
        {"宽", "", true, true, true},
        {"宽", "", true, false, false},
        {"构件名称", "", false, false, true},
        {"构件名称", "", true, false, false},
        {"跨数量", "", false, false, true},
        {"保护层厚度", "", true, false, false},
        {"位置", "", true, false, true},
        {"梁高", "", true, false, true},
        {"基础梁上构件体积", "", true, false, true},
        {"墙厚", "门", true, false, true},
        {"墙厚", "砼墙", true, false, false},
    };
    // Declared outside the loop so that it outlives each fixture whose component it owns for a
    // turn.
    TEditComponent parent;
    for (const TCase& c : cases) {
        // A fresh list for each case, since codes such as 板厚 and 宽 come twice and one list would
        // refuse the second.
        TFixture g;
        g.FComponent.FSubClass = c.FSubClass;
        if (!c.FTopComponent)
            g.FComponent.SetOwner(&parent);
        TCaCompParam* p = g.Add(c.FCode, "1");
        p->SetIsTransitValue(c.FTransit);
        EXPECT_EQ(p->GetIsReadOnly(), c.FReadOnly) << c.FCode << " " << c.FSubClass;
        // Takes the owner link off while both ends are alive; the fixture goes at the end of this
        // turn and parent stays for the next.
        g.FComponent.SetOwner(nullptr);
    }
    TCaCompParam* step = f.Add("阶高1", "1");
    TCaCompParam* kind = f.Add("砖基础截面类型", "不等高", ptText);
    // This answer depends on another parameter of the list: 阶高1 can be edited while 砖基础截面类型 reads
    // 不等高 and not once it reads 等高. It is worked out at each question, as the new text below is
    // stored without a message.
    EXPECT_FALSE(step->GetIsReadOnly());
    kind->ParamExprObject().SetExpr("等高");
    EXPECT_TRUE(step->GetIsReadOnly());
    TCaCompParam* automatic = f.Add("自动", "1");
    automatic->SetParamReceiveType(rcAutomatic);
    EXPECT_TRUE(automatic->GetIsReadOnly());

    // Codes, input kinds and calculative parameters.
    TCaCompParam* name = f.Add("构件名称", "", ptText);
    name->SetParamInputType(pitCommon);
    // For this code the input kind is fixed, and pitCommon set above does not show.
    EXPECT_EQ(name->GetParamInputType(), pitInput);
    EXPECT_FALSE(name->CanChangeCode());
    EXPECT_FALSE(f.Add("位置", "", ptText)->CanChangeCode());
    EXPECT_TRUE(cushion->CanChangeCode());
    // The opposite case: 垫层底面积 answers pitCommon and no sum character, whatever is set. Both
    // setters are given the other value so that the check cannot pass by default.
    cushion->SetParamInputType(pitInput);
    cushion->SetIsSumCharacter(true);
    EXPECT_EQ(cushion->GetParamInputType(), pitCommon);
    EXPECT_FALSE(cushion->GetIsSumCharacter());
    EXPECT_TRUE(cushion->IsCalculativeParam());
    // The group counts as well as the code: moved to 清单工程量, the same parameter is no longer
    // calculative.
    cushion->SetGroup("清单工程量");
    EXPECT_FALSE(cushion->IsCalculativeParam());
    EXPECT_FALSE(f.Add("基槽长", "1")->IsCalculativeParam());
    kvld::TVariant published;
    // Return value 0 means that the property was found. The published property must give the same
    // answer as the method, since this is how a grid reads it by name.
    ASSERT_EQ(f.FList.FindParamByCode("位置")->GetProp("CanChangeCode", published), 0);
    EXPECT_FALSE(published.AsBoolean());
    ASSERT_EQ(cushion->GetProp("IsCalculativeParam", published), 0);
    EXPECT_FALSE(published.AsBoolean());

    // The adjustment of a multi-polygon master is its parts'.
    EXPECT_TRUE(cushion->GetIfAdjTagValueCanEdit());
    f.FComponent.FMultiPolygonMaster = true;
    EXPECT_FALSE(cushion->GetIfAdjTagValueCanEdit());
}

TEST(CompParamEdit, MaterialDecidesWhichRowsAnApronShows)
{
    TFixture f;
    f.FComponent.FSubClass = "散水";
    TCaCompParam* concrete = f.Add("砼强度等级", "C20", ptText);
    TCaCompParam* brick = f.Add("砖强度等级", "MU10", ptText);
    TCaCompParam* other = f.Add("宽度", "1");
    concrete->SetIsDisplay(true);
    EXPECT_TRUE(concrete->GetIsDisplay()) << "without a material the stored flag";
    TCaCompParam* material = f.Add("材质", "砖", ptText);
    // The material now outweighs the stored flags: the concrete row is hidden although its flag is
    // true, and the brick row is shown although its flag is false, as the last check confirms.
    EXPECT_FALSE(concrete->GetIsDisplay());
    EXPECT_TRUE(brick->GetIsDisplay());
    // A row that names neither material keeps out while a material is given, here with its flag
    // never set.
    EXPECT_FALSE(other->GetIsDisplay());
    material->ParamExprObject().SetExpr("砼");
    EXPECT_TRUE(concrete->GetIsDisplay());
    EXPECT_FALSE(brick->GetIsDisplay());
    // Only the subclass changes, and the brick row goes back to its stored flag.
    f.FComponent.FSubClass = "砼墙";
    EXPECT_FALSE(brick->GetIsDisplay()) << "other kinds show the stored flag";
}

TEST(CompParamEdit, RenamingACodeRenamesItsReferences)
{
    TFixture f;
    TCaCompParam* height = f.Add("顶标高", "3");
    TCaCompParam* a = f.Add("A", "[顶标高]+[顶标高]");
    // The old code is only a part of this longer one. It must survive the renaming, so the
    // replacement has to match whole bracketed codes.
    TCaCompParam* b = f.Add("B", "[X顶标高]*2", ptNumber);
    EXPECT_EQ(f.FList.GetTopElevationParam(), height);
    height->SetCode("顶标高0");
    EXPECT_EQ(f.FList.GetTopElevationParam(), nullptr) << "the renamed parameter is no longer the top elevation";
    height->ReplaceCodeReference(height, "顶标高", 0, "顶标高0");
    EXPECT_EQ(a->GetParamExpr(), "[顶标高0]+[顶标高0]");
    EXPECT_EQ(b->GetParamExpr(), "[X顶标高]*2");
    // The component is told once over both calls, SetCode and ReplaceCodeReference, and the flag
    // it receives is 1 although 0 was passed above.
    EXPECT_EQ(f.FComponent.FRenamed, std::vector<std::string>{"顶标高>顶标高0/1"});
    EXPECT_EQ(f.FList.FindParamByCode("顶标高0"), height);
    // The code is free again, so B may take it. The list must then find B as the top elevation and
    // forget its old code.
    b->SetCode("顶标高");
    EXPECT_EQ(f.FList.GetTopElevationParam(), b);
    EXPECT_EQ(f.FList.FindParamByCode("B"), nullptr);
}

TEST(CompParamEdit, UnchangedTemplateParametersRefresh)
{
    TFixture f;
    f.FComponent.FInherited["保护层厚度"] = "30";
    TCaCompParam* cover = f.Add("保护层厚度", "25");
    // The component has 30 to offer and the parameter is unchanged, so only the missing template
    // keeps the 25. The check reads the stored text because GetParamExpr would show the derived 30
    // in either case.
    cover->RefreshFromTemplate();
    EXPECT_EQ(cover->ParamExprObject().GetExpr(), "25") << "only a template component's parameters refresh";
}
