/*
 * Drives a calculation parameter through its life: made in code, written to and read from its CP
 * element, copied, compared, saved and restored, and evaluated. Two small classes stand in for its
 * surroundings, one recording the change notices a parameter sends and one acting as the list that
 * owns it. Most of the storage, copy and restore tests share one path: FillEveryField sets the
 * fields, StoredFields turns them into text, and the two texts are compared. The last test runs
 * against the undo backends and checks that reading a totalled value between steps leaves undo and
 * redo whole.
 */
#include "BusiModel/Params/unCaCompParam.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// A parameter that records the change kinds it sends about itself.
class TRecordingParam : public TCaCompParam {
    KVLD_CLASS(TRecordingParam, TCaCompParam)

public:
    // Kinds stay in the order they were sent, repeats included, so a test can check order as well
    // as count.
    std::vector<int> FKinds;

protected:
    // A change notice carries its kind in WParam. The base class is not called and every message
    // is answered with true, so a message goes no further than this override.
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg == CM_CHANGE)
            FKinds.push_back(static_cast<int>(Message.WParam));
        return true;
    }
};

// The least of a parameter list: it finds codes in any case and records the
// code changes it hears of.
class TParamListStandIn : public TCaBaseItemNotify, public kvld::ICompParamOwnerList {
    KVLD_CLASS(TParamListStandIn, TCaBaseItemNotify)

public:
    std::vector<TCaCompParam*> FParams;
    std::vector<std::string> FOldCodes;

    // Gives the position of the first parameter whose code matches, or -1 when there is none. With
    // codes W and b, asking for "w" gives 0, which is how a duplicate in another case is found.
    int IndexOfCode(std::string_view Code) const override
    {
        for (std::size_t i = 0; i < FParams.size(); ++i)
            if (kvld::SameText(FParams[i]->GetCode(), Code))
                return static_cast<int>(i);
        return -1;
    }
    // Keeps the old code only; which parameter changed is not recorded.
    void ParamCodeChanged(TCaCompParam*, std::string_view OldCode) override { FOldCodes.emplace_back(OldCode); }
    TCaBaseComponent* GetOwnerComponent() const override { return nullptr; }
};

// A parameter with a value other than its default in every stored field.
void FillEveryField(TCaCompParam& P)
{
    P.SetIsCalculated(true);
    P.SetDefExpr("[宽]*2");
    // The quotes keep the space inside the second item, so this comma text makes two lines, a and
    // b c.
    P.CalcScriptLines().SetCommaText("a,\"b c\"");
    P.TCaBaseItem::SetCode("长度"); // outside a list the parameter keeps its code
    P.SetName("长度");
    P.SetIsSumItem(true);
    P.SetDispExprType(deDisp);
    P.SetParamType(ptNumber);
    P.SetParamEditType(etPopuWindow);
    // Must be pitDispose: reading takes DTPE only for placement parameters, so with another input
    // type the dispose expression set below would not survive a round trip.
    P.SetParamInputType(pitDispose);
    // Differs from both starting values, stCivilWork for a parameter made in code and stShare for
    // one read without PB.
    P.SetParamBelong(stSteelWork);
    P.SetDisposeTypeParamExpr("[布置]");
    P.SetAdjTag("1.5");
    P.SetISLock(true);
    P.SetGroup("计算参数");
    P.SetUnits("m");
    P.SetDigits(3);
    P.SetDigitizerCode("Len");
    P.SetNotes("说明 \"x\" <y>");
    P.SetDropDownItem("1,2");
    P.SetIsSumCharacter(true);
    P.SetIsCompParamChanged(true);
    // This flag and IsSimpleItem start out true, so false is the value that reveals a lost field.
    P.SetIsChecked(false);
    P.SetIsTransitValue(true);
    P.SetParamReceiveType(rcAutomatic);
    P.SetIsAddUpItem(true);
    P.SetIsSimpleItem(false);
    P.SetSynType(stGlobal);
    P.SetIsDisplay(true);
    P.SetPRI("1");
    // Neither 0, the value in code, nor -1, the value when CI is missing from the element.
    P.SetCalcIndex(7);
    P.SetCollectInfo("ci");
    P.SetIsCombinParam(true);
    P.SetSource(sCustom);
    P.ParamExprObject().SetExpr("[宽]+1");
}

// The stored fields, as text, for comparing two parameters.
std::vector<std::string> StoredFields(TCaCompParam& P)
{
    const auto b = [](bool V) { return std::string(V ? "T" : "F"); };
    const auto i = [](long long V) { return std::to_string(V); };
    // Tests address some entries by position: 0 is the calculated flag, 32 CalcIndex, 35 Source,
    // and the last one the translator's switch. A field added in the middle shifts these numbers,
    // so the tests that patch them must change too.
    return {b(P.GetIsCalculated()), P.GetDefExpr(), P.CalcScriptLines().GetCommaText(), P.GetCode(), P.GetName(),
            b(P.GetIsSumItem()), i(P.GetDispExprType()), i(P.GetParamType()), i(P.GetParamEditType()),
            i(P.GetParamInputType()), i(P.GetParamBelong()), P.GetDisposeTypeParamExpr(), i(P.GetErrorCode()),
            P.GetErrorPlace(), P.GetAdjTag(), b(P.GetISLock()), P.GetGroup(), P.GetUnits(), i(P.GetDigits()),
            P.GetDigitizerCode(), P.GetNotes(), P.GetDropDownItem(), b(P.GetIsSumCharacter()),
            b(P.GetIsCompParamChanged()), b(P.GetIsChecked()), b(P.GetIsTransitValue()),
            i(P.GetParamReceiveType()), b(P.GetIsAddUpItem()), b(P.GetIsSimpleItem()), i(P.GetSynType()),
            b(P.GetIsDisplay()), P.GetPRI(), i(P.GetCalcIndex()), P.GetCollectInfo(), b(P.GetIsCombinParam()),
            i(P.GetSource()), P.GetParamExpr(), b(P.TransMaker().GetExpand())};
}

// The required attributes of a CP element with the given extra attributes.
std::string MinimalCP(std::string_view Extra, std::string_view Expr = "<EXPR EX=\"[a]\" VL=\"0\" CA=\"F\"/>")
{
    // Extra goes in behind the fixed attributes. An attribute already in this text must be erased
    // before Extra may give it again, because XML allows each name once per element.
    return "<CP CA=\"F\" DE=\"\" CS=\"\" CD=\"a\" IS=\"F\" DET=\"0\" PT=\"2\" ET=\"0\" EP=\"\" AT=\"\" LK=\"F\" "
           "GP=\"\" UT=\"\" DIT=\"2\" DGC=\"\" " +
           std::string(Extra) + ">" + std::string(Expr) + "</CP>";
}

// Reads the element through a holder that expects a child named CP. The result is false when the
// element is refused; the error text is passed on only if the caller asks for it.
bool Read(TCaCompParam& P, std::string_view Xml, std::string* Error = nullptr)
{
    TElementHolder holder(P, "CP");
    return holder.Read(Xml, Error);
}

} // namespace

// The class name given here is what a written element carries as ParamType.
KVLD_DEFINE_CLASS(TRecordingParam, TCaCompParam, nullptr, {})
KVLD_DEFINE_CLASS(TParamListStandIn, TCaBaseItemNotify, nullptr, {})

TEST(CompParam, StartsWithTheDefaultsOfCode)
{
    TCaCompParam p;
    EXPECT_EQ(p.GetParamType(), ptText);
    EXPECT_EQ(p.GetParamBelong(), stCivilWork);
    EXPECT_EQ(p.GetDispExprType(), deDefDisp);
    EXPECT_EQ(p.GetSynType(), stSetted);
    EXPECT_TRUE(p.GetIsChecked());
    EXPECT_TRUE(p.GetIsSimpleItem());
    EXPECT_EQ(p.GetPRI(), "3");
    EXPECT_EQ(p.GetDigits(), 2);
    EXPECT_EQ(p.GetCalcIndex(), 0);
    // Checked before and after a read, because reading the value of an uncalculated parameter must
    // not mark it as fresh.
    EXPECT_TRUE(p.GetValueStale());
    p.GetParamValue();
    EXPECT_TRUE(p.GetValueStale()); // an uncalculated value is rebuilt on every read
    EXPECT_TRUE(p.TransMaker().GetExpand());
    EXPECT_EQ(p.TransMaker().GetOwnerObject(), &p);
    EXPECT_EQ(p.GetOwnerComponent(), nullptr);
}

TEST(CompParam, WritesEveryAttributeInItsOrder)
{
    TCaCompParam p;
    // The whole text is compared, so the order of the attributes counts as well as their values.
    // PB="0" is stCivilWork, and the EXPR child is written with a closing tag even when it is
    // empty.
    EXPECT_EQ(Written(p), "<CP CA=\"F\" ParamType=\"TCaCompParam\" DE=\"\" CS=\"\" CD=\"\" IS=\"F\" DET=\"0\" PT=\"2\" "
                          "PET=\"0\" PIT=\"0\" PB=\"0\" DTPE=\"\" ET=\"0\" EP=\"\" AT=\"\" LK=\"F\" GP=\"\" UT=\"\" "
                          "DIT=\"2\" DGC=\"\" NT=\"\" DDI=\"\" ISC=\"F\" ICSPC=\"F\" ICPC=\"F\" ICK=\"T\" ITV=\"F\" "
                          "PRT=\"0\" IAUI=\"F\" ISI=\"T\" ST=\"0\" IDY=\"F\" PRI=\"3\" CI=\"0\" CCI=\"\" ICP=\"F\" "
                          "SRC=\"0\"><EXPR EX=\"\" VL=\"0\" CA=\"F\"></EXPR></CP>");
}

TEST(CompParam, WritingThenReadingKeepsEveryStoredField)
{
    TRecordingParam p;
    FillEveryField(p);
    // The state and the script result get values other than their starting ones, so that the
    // checks at the end prove they were left out of the element.
    p.SetState(stEdit);
    p.SetScriptResult(9);
    const std::string xml = Written(p);
    EXPECT_NE(xml.find(" ParamType=\"TRecordingParam\""), std::string::npos);
    EXPECT_NE(xml.find(" PT=\"1\""), std::string::npos);

    // A plain parameter reads an element whose ParamType names the recording class. Reading fills
    // the object it is given, whatever class the element names.
    TCaCompParam q;
    ASSERT_TRUE(Read(q, xml));
    EXPECT_EQ(StoredFields(q), StoredFields(p));
    EXPECT_EQ(q.CalcScriptLines().Count(), 2);
    EXPECT_EQ(q.CalcScriptLines().Get(1), "b c");
    // Not stored: the edit state, the script's result, the run flag, the cached value.
    EXPECT_EQ(q.GetState(), stNone);
    EXPECT_EQ(q.GetScriptResult(), 0);
    EXPECT_FALSE(q.GetInCalc());
    EXPECT_TRUE(q.GetValueStale());
}

TEST(CompParam, OptionalAttributesTakeTheirDefaults)
{
    TCaCompParam p;
    // A PET that is no number falls back to its default, whereas a PT that is no number makes the
    // whole element fail.
    ASSERT_TRUE(Read(p, MinimalCP("PET=\"x\"")));
    EXPECT_EQ(p.GetCode(), "a");
    // The element holds no name; the name is taken from CD.
    EXPECT_EQ(p.GetName(), "a");
    EXPECT_EQ(p.GetParamEditType(), etEditBox); // not a number: the default
    EXPECT_EQ(p.GetParamInputType(), pitCommon);
    EXPECT_EQ(p.GetParamBelong(), stShare);     // unlike a parameter made in code
    EXPECT_TRUE(p.GetIsChecked());
    EXPECT_TRUE(p.GetIsSimpleItem());
    EXPECT_FALSE(p.GetIsCompParamChanged());
    EXPECT_EQ(p.GetPRI(), "3");
    // An element without CI gives -1, while a parameter made in code starts with 0.
    EXPECT_EQ(p.GetCalcIndex(), -1);
    EXPECT_EQ(p.GetSource(), sSystem);
    EXPECT_EQ(p.GetParamExpr(), "[a]");
}

TEST(CompParam, ReadingRules)
{
    struct TCase {
        const char* FExtra;
        bool FChanged;
        std::string FDispose;
        bool FShowValues;
    };
    const TCase cases[] = {
        {"ICSPC=\"T\"", false, "", true},                    // ICPC decides, and it is missing
        {"ICSPC=\"F\" ICPC=\"true\"", true, "", true},       // "TRUE" in any case is true
        {"PIT=\"2\"", false, "[a]", true},                   // dispose expression from the EXPR child
        {"PIT=\"2\" DTPE=\"[d]\"", false, "[d]", true},
        {"PIT=\"1\" DTPE=\"[d]\"", false, "", true},         // read only for placement parameters
        {"DET=\"1\"", false, "", false},                     // deNotDisp switches the values off
        {"DET=\"2\"", false, "", true},
    };
    for (const auto& c : cases) {
        std::string xml = MinimalCP(c.FExtra);
        // The minimal element already has DET="0", so the eight characters, leading space
        // included, are cut out before the case's own DET is read.
        if (std::string_view(c.FExtra).starts_with("DET"))
            xml.erase(xml.find(" DET=\"0\""), 8);
        TCaCompParam p;
        ASSERT_TRUE(Read(p, xml)) << c.FExtra;
        EXPECT_EQ(p.GetIsCompParamChanged(), c.FChanged) << c.FExtra;
        EXPECT_EQ(p.GetDisposeTypeParamExpr(), c.FDispose) << c.FExtra;
        // The switch is on unless DET is 1. The rows without their own DET keep DET="0" and expect
        // it to be on.
        EXPECT_EQ(p.TransMaker().GetExpand(), c.FShowValues) << c.FExtra;
    }
}

TEST(CompParam, DisplayTypeSwitchesTheTranslator)
{
    TCaCompParam p;
    ASSERT_TRUE(Read(p, MinimalCP("")));
    EXPECT_TRUE(p.TransMaker().GetExpand()); // DET="0" read from a file
    // The type is deDefDisp already, yet setting it again turns the switch off, while reading
    // DET="0" leaves it on. The setter must therefore not return early when the value is
    // unchanged, and reading cannot simply go through it.
    p.SetDispExprType(deDefDisp);
    EXPECT_FALSE(p.TransMaker().GetExpand());
    p.SetDispExprType(deDisp);
    EXPECT_TRUE(p.TransMaker().GetExpand());
}

TEST(CompParam, RequiredAttributesFailTheElement)
{
    // The leading space ties each search to the start of an attribute name. CA also occurs in the
    // EXPR child, but the search finds the one of CP first.
    for (const char* name : {" CA=\"F\"", " CD=\"a\"", " PT=\"2\"", " DIT=\"2\"", " DGC=\"\""}) {
        // Each pass starts again from the full element, so exactly one attribute is missing at a
        // time.
        std::string xml = MinimalCP("");
        xml.erase(xml.find(name), std::string_view(name).size());
        TCaCompParam p;
        EXPECT_FALSE(Read(p, xml)) << name;
    }
    std::string xml = MinimalCP("");
    // PT is present here but is no number. A required attribute has no default to fall back on, so
    // this fails just as a missing one does.
    xml.replace(xml.find("PT=\"2\""), 6, "PT=\"x\"");
    TCaCompParam p;
    EXPECT_FALSE(Read(p, xml));
}

TEST(CompParam, ReadsTheNodeFormOfItsElement)
{
    kvld::TXmlDocument doc;
    // The node form has its own rules: CA may be missing, NT is not taken over, and of the
    // children the first EXPR counts. Here X is skipped, "1+2" is taken and the second EXPR is
    // ignored.
    ASSERT_TRUE(doc.LoadFromText("<CP DE=\"d\" CD=\"c\" PT=\"1\" PIT=\"2\" PB=\"1\" AT=\"0.5\" GP=\"g\" LK=\"T\" UT=\"m\" "
                                 "DIT=\"4\" DGC=\"k\" ISI=\"F\" NT=\"ignored\"><X/><EXPR EX=\"1+2\"/><EXPR EX=\"no\"/></CP>"));
    kvld::TXmlNode root = doc.Root();
    TCaCompParam p;
    // Success is 0; a failure is raised as an exception, as the second document shows.
    EXPECT_EQ(p.LoadFromXmlNode(&root), 0);
    EXPECT_EQ(p.GetDefExpr(), "d");
    EXPECT_EQ(p.GetName(), "c");
    EXPECT_EQ(p.GetParamType(), ptNumber);
    EXPECT_EQ(p.GetParamInputType(), pitDispose);
    EXPECT_EQ(p.GetParamBelong(), stSteelWork);
    EXPECT_EQ(p.GetAdjTag(), "0.5");
    EXPECT_EQ(p.GetGroup(), "g");
    EXPECT_TRUE(p.GetISLock());
    EXPECT_EQ(p.GetUnits(), "m");
    EXPECT_EQ(p.GetDigits(), 4);
    EXPECT_EQ(p.GetDigitizerCode(), "k");
    EXPECT_FALSE(p.GetIsSimpleItem());
    EXPECT_EQ(p.GetNotes(), "");
    EXPECT_EQ(p.GetParamExpr(), "1+2");

    kvld::TXmlDocument bad;
    // The same gap is harmless in the other way of reading, where a missing PIT becomes pitCommon.
    ASSERT_TRUE(bad.LoadFromText("<CP CD=\"c\" PT=\"1\" PB=\"1\" DIT=\"4\"/>")); // PIT missing
    kvld::TXmlNode badRoot = bad.Root();
    EXPECT_THROW(p.LoadFromXmlNode(&badRoot), kvld::Exception);
}

TEST(CompParam, DisplayNamesOfTheEnumerations)
{
    TRecordingParam p;
    EXPECT_EQ(p.GetChsParamType(), "文本");
    p.SetChsParamType("数字");
    EXPECT_EQ(p.GetParamType(), ptNumber);
    // Setting the type through its display name sends the same notice a listener would need for
    // any type change, and sends it once.
    EXPECT_EQ(p.FKinds, std::vector<int>{ckParamTypeChanged});
    p.SetChsParamType("数 字"); // not a name: ignored
    p.SetChsParamType("数字");  // unchanged: no notice
    EXPECT_EQ(p.GetParamType(), ptNumber);
    EXPECT_EQ(p.FKinds.size(), 1u);

    p.SetChsParamBelong("公用");
    EXPECT_EQ(p.GetParamBelong(), stShare);
    p.SetParamBelong(stStudy);
    // stStudy has no display name of its own, so the getter answers with the text for an unknown
    // value.
    EXPECT_EQ(p.GetChsParamBelong(), "未知");
    p.SetChsParamInputType("构件布置参数");
    EXPECT_EQ(p.GetParamInputType(), pitDispose);
    p.SetChsParamEditType("只读选项");
    EXPECT_EQ(p.GetChsParamEditType(), "只读选项");

    kvld::TVariant value;
    // The display names can also be reached as properties by name. GetProp returns 0 when the
    // property was found and puts the text in value.
    ASSERT_EQ(p.GetProp("ChsParamInputType", value), 0);
    EXPECT_EQ(value.AsString(), "构件布置参数");
}

TEST(CompParam, CodeChangesOnlyInsideAParameterList)
{
    TRecordingParam loose;
    loose.SetCode("a");
    EXPECT_EQ(loose.GetCode(), ""); // no list: unchanged, no error

    TParamListStandIn list;
    TRecordingParam first;
    TRecordingParam second;
    first.SetOwner(&list);
    second.SetOwner(&list);
    // IndexOfCode searches this vector, so the parameters must be entered here as well as given
    // their owner; otherwise the duplicate below would go unnoticed.
    list.FParams = {&first, &second};
    first.SetCode("宽");
    EXPECT_EQ(first.GetCode(), "宽");
    EXPECT_EQ(first.FKinds, std::vector<int>{ckParamCodeChanged});
    EXPECT_TRUE(list.FOldCodes.empty()); // the old code was empty

    second.SetCode("b");
    first.SetCode("W");
    // Three code changes were made, but two of them started from an empty code and are not
    // reported to the list. Only the step from 宽 to W remains.
    EXPECT_EQ(list.FOldCodes, (std::vector<std::string>{"宽"}));
    try {
        // The list finds "W" at position 0 for "w", and that is another parameter, so the change
        // is refused with an exception.
        second.SetCode("w"); // another parameter has it in another case
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "参数编号重复!");
    }
    // The check comes before the change, so a refused code leaves the old one in place.
    EXPECT_EQ(second.GetCode(), "b");
}

TEST(CompParam, AssignCopiesAllButTheRunState)
{
    TCaCompParam source;
    FillEveryField(source);
    source.SetState(stAdd);
    source.SetScriptResult(3);

    TCaCompParam copy;
    copy.Assign(&source);
    std::vector<std::string> expected = StoredFields(source);
    std::vector<std::string> got = StoredFields(copy);
    EXPECT_EQ(got[0], "F"); // the calculated flag is not copied
    EXPECT_EQ(got[32], "0"); // nor CalcIndex
    EXPECT_EQ(copy.GetState(), stNone);
    EXPECT_EQ(copy.GetScriptResult(), 0);
    EXPECT_TRUE(copy.GetValueStale());
    // The differences checked above are levelled out, so that the remaining fields can be compared
    // in one go.
    got[0] = expected[0];
    got[32] = expected[32];
    got.pop_back(); // the translator's switch follows the display type only when it is set
    expected.pop_back();
    EXPECT_EQ(got, expected);
    // CalcIndex is 7 in the source and 0 in the copy, so this also shows that Equals leaves it
    // out.
    EXPECT_TRUE(copy.Equals(&source));

    TCaBaseItem other;
    copy.Assign(&other); // not a parameter: nothing happens
    EXPECT_EQ(copy.GetCode(), "长度");
    EXPECT_FALSE(copy.Equals(&other));
}

TEST(CompParam, EqualsComparesItsChosenFields)
{
    TCaCompParam a;
    TCaCompParam b;
    FillEveryField(a);
    b.Assign(&a);
    b.SetNotes("other");
    b.SetUnits("mm");
    EXPECT_TRUE(a.Equals(&b)); // notes and units do not count
    b.SetDigits(5);
    EXPECT_FALSE(a.Equals(&b));
    // Puts the digits back to 3, so that among the fields that count only the expression differs
    // in the last check.
    b.SetDigits(a.GetDigits());
    b.ParamExprObject().SetExpr("[宽]+2");
    EXPECT_FALSE(a.Equals(&b));
}

TEST(CompParam, MementoRestoresTheSavedState)
{
    TCaCompParam p;
    FillEveryField(p);
    // The expression's value is set apart from its text, so that the test can tell whether the
    // memento brings back both.
    p.ParamExprObject().SetValue(kvld::TVariant(4.0));
    const std::vector<std::string> saved = StoredFields(p);

    TCaCompParamMemenTo memento;
    memento.SaveState(&p);

    // The base setter is named because the parameter's own one changes nothing outside a list.
    p.TCaBaseItem::SetCode("x");
    p.SetGroup("描述");
    p.CalcScriptLines().Clear();
    p.ParamExprObject().SetExpr("9");
    p.ParamExprObject().SetValue(kvld::TVariant(9.0));
    p.SetDispExprType(deNotDisp);
    p.SetIsCompParamChanged(false);
    p.SetSource(sSystem);
    p.SetState(stDel);

    memento.RestoreState(&p);
    std::vector<std::string> restored = StoredFields(p);
    // Source went from sCustom to sSystem and stays there, so the saved entry is overlaid before
    // the rest is compared.
    restored[35] = saved[35]; // Source is not part of the state
    EXPECT_EQ(restored, saved);
    EXPECT_EQ(p.GetSource(), sSystem);
    EXPECT_EQ(p.GetState(), stDel);
    // The value returns to 4.0 with the expression text; restoring only the text would leave 9.0
    // or force a new evaluation.
    EXPECT_EQ(p.ParamExprObject().GetValue().AsDouble(), 4.0);

    TCaBaseItem other;
    memento.RestoreState(&other); // other objects are ignored
    EXPECT_EQ(memento.MementoHook(), 0);
}

TEST(CompParam, CopyForAnotherProject)
{
    TCaCompParam p;
    FillEveryField(p);
    // The caller owns the copy. It comes without an owner and has to be put into a list by whoever
    // asked for it.
    std::unique_ptr<TObject> copy(p.CreateCopyFor(nullptr, nullptr, nullptr));
    auto* param = dynamic_cast<TCaCompParam*>(copy.get());
    ASSERT_NE(param, nullptr);
    EXPECT_NE(param, &p);
    EXPECT_EQ(param->GetOwner(), nullptr);
    EXPECT_TRUE(param->Equals(&p));

    TCaBaseItem other;
    EXPECT_EQ(p.CreateCopyFor(nullptr, nullptr, &other), nullptr); // the copy made for it is freed
}

TEST(CompParam, RegisteredByClassNameAtStartUp)
{
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem("TCaCompParam"));
    // Stops the test before the class is unregistered, should the factory not know it.
    ASSERT_NE(dynamic_cast<TCaCompParam*>(made.get()), nullptr);
    kvld::UnregisterCompParamClasses();
    EXPECT_EQ(TCaBaseItemFactory::GetInstance().CreateItem("TCaCompParam"), nullptr);
    // The factory is shared by the whole process, so without this line later tests would no longer
    // find the class.
    kvld::RegisterCompParamClasses();
}

TEST(CompParam, RemovingAndSettingAValueReportTheirKinds)
{
    TParamListStandIn list;
    TRecordingParam p;
    p.SetOwner(&list);
    // Removal is announced while the parameter still has its owner. A null list is refused by an
    // assertion, as the last check shows.
    p.BeforeRemove(&list);
    p.SetParamValue(kvld::TVariant(12));
    // Setting a value replaces the expression with the value's text: 12 becomes "12".
    EXPECT_EQ(p.GetParamExpr(), "12");
    EXPECT_EQ(p.FKinds, (std::vector<int>{ckParamRemoving, ckParamValueSet}));
    EXPECT_THROW(p.BeforeRemove(nullptr), kvld::EAssertionFailed);
}

TEST(CompParam, CalculatesItsExpression)
{
    kvld::test::TProgramSeparator separator;
    struct TCase {
        TCaParamType FType;
        const char* FExpr;
        const char* FAdjTag;
        bool FCalculated;
        int FError;
        const char* FResult;
    };
    // The adjustment tag is appended to a text but added to a number. So C30 with 米 gives C30米,
    // while 2+3 is 5 and " 0.5 ", its blanks ignored, brings it to 5.5.
    const TCase cases[] = {
        {ptText, "C30", "米", true, 0, "C30米"},              // a plain text needs no evaluation
        {ptNumber, "2+3", " 0.5 ", true, 0, "5.5"},
        {ptNumber, "1/0", "", false, 1, "0"},                  // the composed value, not "错误"
        {ptText, "_if(1/0>1,\"a\",\"b\")", "", false, 1, "错误"},
    };
    for (const auto& c : cases) {
        TCaCompParam p;
        p.SetParamType(c.FType);
        p.ParamExprObject().SetExpr(c.FExpr);
        p.SetAdjTag(c.FAdjTag);
        p.Calculate();
        EXPECT_EQ(p.GetIsCalculated(), c.FCalculated) << c.FExpr;
        EXPECT_EQ(p.GetErrorCode(), c.FError) << c.FExpr;
        EXPECT_EQ(p.GetParamResult(), c.FResult) << c.FExpr;
        // The place and the message are set only by a failed calculation, so the two good cases
        // skip these checks.
        if (c.FError != 0) {
            EXPECT_EQ(p.GetErrorPlace(), "ParamExpr") << c.FExpr;
            EXPECT_EQ(p.GetParamError(), "无法计算") << c.FExpr;
        }
    }
}

TEST(CompParam, WritesEveryFilledAttributeEscaped)
{
    TCaCompParam p;
    FillEveryField(p);
    // Quotes and angle brackets appear as entities while Chinese text stays as it is. ICSPC and
    // ICPC are both T after the fill, although reading goes by ICPC alone.
    EXPECT_EQ(Written(p),
              R"(<CP CA="F" ParamType="TCaCompParam" DE="[宽]*2" CS="a,&quot;b c&quot;" CD="长度" IS="T" DET="2" PT="1")"
              R"( PET="3" PIT="2" PB="1" DTPE="[布置]" ET="0" EP="" AT="1.5" LK="T" GP="计算参数" UT="m" DIT="3")"
              R"( DGC="Len" NT="说明 &quot;x&quot; &lt;y&gt;" DDI="1,2" ISC="T" ICSPC="T" ICPC="T" ICK="F" ITV="T")"
              R"( PRT="1" IAUI="T" ISI="F" ST="2" IDY="T" PRI="1" CI="7" CCI="ci" ICP="T" SRC="1">)"
              R"(<EXPR EX="[宽]+1" VL="0" CA="F"></EXPR></CP>)");
}

TEST(CompParam, AScriptDifferingInLetterCaseOnlyIsKept)
{
    TCaCompParam p;
    // The script is split at its line breaks, and the later calls are compared line by line with
    // what is stored.
    p.SetCalcScript("x=1\r\ny=2");
    ASSERT_EQ(p.CalcScriptLines().Count(), 2);
    p.SetCalcScript("X=1\r\nY=2");
    EXPECT_EQ(p.CalcScriptLines().Get(0), "x=1") << "the stored lines stay";
    p.SetCalcScript("X=1\r\nY=2\r\n");
    EXPECT_EQ(p.CalcScriptLines().Get(1), "y=2") << "a closing line break changes nothing";
    // One line against two is a real difference, so here the stored script does change.
    p.SetCalcScript("x=1");
    EXPECT_EQ(p.CalcScriptLines().Count(), 1) << "other lines replace them";
}

// A totalled value is worked out again on every read, and the summaries and
// the component list read it between the undo steps. Parameters and their
// lists stay off the undo pages, even when made inside a step, so such reads
// write no page and the next undo is whole, on strict pages too.
class CompParamPages : public kvld::test::UndoBackendTest {};

TEST_P(CompParamPages, ReadingATotalledValueBetweenTheStepsWritesNoPage)
{
    // Declared outside the step because both lists must live through the undo and redo that
    // follow.
    std::unique_ptr<TCaCompParamList> params;
    std::unique_ptr<TCaBaseItemList> paged;
    TCaCompParam* total = nullptr;
    Commit([&] {
        params = kvld::MakeObject<TCaCompParamList>();
        // AddParam gives the new parameter's index, which Items turns into a pointer. The list
        // keeps the object, so total is valid only as long as params is.
        total = params->Items(params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber, "", false, "2"));
        total->SetIsAddUpItem(true);
        // An ordinary list made in the same step serves as the counterpart: it does land in the
        // pages, which proves that the step was recording.
        paged = kvld::MakeObject<TCaBaseItemList>();
        paged->SetName("第一步");
    });
    ASSERT_TRUE(total->IsTotalledParam());
    EXPECT_FALSE(params->InPages());
    EXPECT_FALSE(total->InPages());
    ASSERT_TRUE(paged->InPages()) << "the step recorded a page";
    Commit([&] { paged->SetName("第二步"); });
    const bool wasStrict = FM.StrictPages();
    FM.SetStrictPages(true);
    // Each read works the total out again. A page written here would belong to no step and would
    // spoil the undo that follows.
    for (int i = 0; i < 3; ++i)
        total->GetParamValue();
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(paged->GetName(), "第一步");
    // Read once more between undo and redo, since a write at this point would endanger the redo.
    total->GetParamValue();
    EXPECT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(paged->GetName(), "第二步");
    FM.SetStrictPages(wasStrict);
    // Locals are destroyed in reverse order, so this scope would end before the two pointers free
    // their lists. The explicit resets make the freeing happen while it is still open.
    const TCaNonUndoableScope freeing;
    paged.reset();
    params.reset();
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(CompParamPages);
