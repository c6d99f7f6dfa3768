/*
 * Turns components into their XML element and back, and pins the attribute order, the defaults,
 * the nesting and what a failed or legacy read leaves behind. Element builds the smallest text
 * that can be read, ReadInto feeds such text to a component, and the shared Written helper gives
 * the text for comparison. The checks therefore run in both directions: from setters to text, and
 * from text to getters. Reading into an already filled component is part of the contract, since
 * absent attributes must overwrite old values. Two tests also depend on surroundings: one swaps
 * the process-wide notifier, the other hangs the component under a root that supplies the file
 * version.
 */
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TVersionRoot = kvld::test::TProjectRootStub;

// Cuts the text after its first '>', so children and the closing tag don't take part in the
// comparison. Text without a '>' gives an empty string, because npos + 1 wraps to 0.
std::string StartTag(TCaComponent& Component)
{
    const std::string text = kvld::test::Written(Component);
    return text.substr(0, text.find('>') + 1);
}

// Reads Xml (one COMP element) into a fresh component; false when the reading failed.
bool ReadInto(TCaComponent& Component, std::string_view Xml, std::string* Error = nullptr)
{
    kvld::test::TElementHolder holder(Component, "COMP");
    return holder.Read(Xml, Error);
}

// The attributes a component element cannot do without.
constexpr std::string_view kRequired = R"(ID="7" NM="KZ1" CA="F" CD="" CCD="KZ" CC="柱" CSC="框架柱" SEL="F" FL="1" TIT="" AAQ="T")";

// NT is kept apart from the other required attributes so that a test can leave out just that one.
// Extra is appended without a check, so it must not repeat a name already in kRequired: XML
// forbids the same attribute twice in a tag.
std::string Element(std::string_view Extra, bool WithNote = true)
{
    return "<COMP " + std::string(kRequired) + (WithNote ? R"( NT="")" : "") + " " + std::string(Extra) + "></COMP>";
}

} // namespace

// Compares the whole start tag as one string, so a moved, added or dropped attribute fails here,
// and so does a changed default of an attribute the test never sets.
TEST(ComponentElement, TheStartTagKeepsTheAttributeOrder)
{
    auto component = kvld::test::NewComponent("KZ1");
    component->SetCompCode("KZ");
    component->SetCompCategory("柱");
    component->SetCompSubClass("框架柱");
    component->SetFloorsText("1,2");
    component->SetIsCalculated(false);
    // One backslash in memory: the escaped "0\\3" is the same text as 0\3 in the raw string
    // expected below.
    component->SetPIDList("0\\3");
    component->SetRelatedCompList({"0\\5", "0\\6"});
    // The empty first entry keeps its place: the three texts are joined by commas to ",墙,砼墙", with
    // a leading comma, so positions survive in the file.
    component->SetHostSubClassTexts({"", "墙", "砼墙"});
    component->SetGroupID(4);
    EXPECT_EQ(StartTag(*component),
              R"(<COMP ID="0" NM="KZ1" CA="F" CCD="KZ" SPC="" CS="" SEL="F" FL="1,2" CC="柱" CSC="框架柱" SL="")"
              R"( SPL="" ASG="" TIT="" AD="" NT="" CD="" AAQ="T" CG="" PIDList="0\3" UPFCIDPATH="" DownFCIDPATH="")"
              R"( VS="T" IM="F" BPCID="" CSUMID="" TGUID="" TBWID="" CDir="0" FSC="F" PRST="F" HSC=",墙,砼墙" LC="")"
              R"( LM="F" PID="0" MPS="F" MPM="F" ICD="F" IGZZCD="F" ILTCD="F" ISCD="F" ISSpan="F" RClist="0\5,0\6")"
              R"( LctOnAx="" CFIDP="" BBB="F" GID="4">)");
}

// Goes two levels deep (KZ1, then a, then a1) with a sibling b after the nested branch, so a
// reader that loses its place on leaving an inner element would attach b wrongly or drop it.
TEST(ComponentElement, ANestedSubComponentTreeRoundTrips)
{
    auto component = kvld::test::NewComponent("KZ1");
    component->SetCompCategory("柱");
    component->SetCompSubClass("框架柱");
    component->SetNoteText("注");
    TCaComponent* first = kvld::test::AddChildComponent(*component, "a");
    TCaComponent* inner = kvld::test::AddChildComponent(*first, "a1");
    inner->SetCompCode("A1");
    inner->SetPolygonID(3);
    kvld::test::AddChildComponent(*component, "b");
    const std::string written = kvld::test::Written(*component);
    // Sub-components are written under their own tag, SUBCOMP, while the outermost element is
    // COMP.
    EXPECT_NE(written.find("<SUBCOMP ID="), std::string::npos);
    EXPECT_NE(written.find("</SUBCOMP><CaCompQDRule></CaCompQDRule><CaCompDERule></CaCompDERule>"
                           "<QDRuleResult></QDRuleResult><DERuleResult></DERuleResult><Steel "),
              std::string::npos)
        << "nested, the owner's rule lists and steel after it: " << written;

    // Starts from an object without a name or children, so what is checked below can only have
    // come from the text.
    auto read = kvld::MakeObject<TCaComponent>();
    std::string error;
    ASSERT_TRUE(ReadInto(*read, written, &error)) << error;
    EXPECT_EQ(read->GetName(), "KZ1");
    EXPECT_EQ(read->GetNoteText(), "注");
    // Has to stop the test when the count is wrong, since the lines below index the children.
    ASSERT_EQ(read->GetChildCount(), 2);
    auto* readFirst = dynamic_cast<TCaComponent*>(read->GetChild(0));
    ASSERT_NE(readFirst, nullptr);
    EXPECT_EQ(readFirst->GetName(), "a");
    ASSERT_EQ(readFirst->GetChildCount(), 1);
    auto* readInner = dynamic_cast<TCaComponent*>(readFirst->GetChild(0));
    EXPECT_EQ(readInner->GetCompCode(), "A1");
    EXPECT_EQ(readInner->GetPolygonID(), 3);
    // The owner has to be the direct parent a, not the outermost component.
    EXPECT_EQ(readInner->GetOwner(), readFirst);
    EXPECT_EQ(read->GetChild(1)->GetName(), "b");
    // Comparing the second writing with the first also covers the values that no getter above
    // looks at, such as the category.
    EXPECT_EQ(kvld::test::Written(*read), written) << "written again byte for byte";
}

// Reads twice into the same component. Each read has to reset what its text doesn't mention, or
// values of the first read would show up after the second.
TEST(ComponentElement, MissingAttributesTakeTheirDefaults)
{
    auto component = kvld::test::NewComponent("x");
    // Set to false beforehand, so that true after the read can only be the default for the absent
    // attribute and not an untouched value.
    component->SetStoredVisible(false);
    // BPLST fills the PID texts here because PIDList is absent. RCList is accepted although the
    // writer spells the name RClist.
    ASSERT_TRUE(ReadInto(*component, Element(R"(BPLST="0\1,0\2" RCList="0\9" ISCD="T")")));
    EXPECT_EQ(component->GetPolygonID(), -1) << "although a new component holds 0";
    EXPECT_TRUE(component->GetStoredVisible());
    EXPECT_EQ(component->GetPIDTexts(), (std::vector<std::string>{"0\\1", "0\\2"}));
    EXPECT_EQ(component->GetRelatedCompList(), (std::vector<std::string>{"0\\9"}));
    EXPECT_TRUE(component->GetIfSizeChange());
    EXPECT_FALSE(component->GetIfSpanBPComp());
    EXPECT_EQ(component->GetGroupID(), 0);
    EXPECT_EQ(component->GetCompCategory(), "柱");

    // This text has neither BPLST nor RCList, so the list of two PID texts from the first read has
    // to become empty again. PID="x" ends at the same -1 as an absent PID.
    ASSERT_TRUE(ReadInto(*component, Element(R"(PID="x" GID="5" BBB="T" LC="A轴" LM="T")")));
    EXPECT_EQ(component->GetPolygonID(), -1) << "a PID that is no integer";
    EXPECT_EQ(component->GetGroupID(), 5);
    EXPECT_TRUE(component->GetIsBreakByBoard());
    EXPECT_TRUE(component->GetPIDTexts().empty()) << "neither PIDList nor BPLST";
    EXPECT_EQ(component->GetLocation(), "A轴");

    // Sends the values through a write and a second component, which shows that they are stored in
    // the text and not merely held in memory.
    auto saved = kvld::MakeObject<TCaComponent>();
    ASSERT_TRUE(ReadInto(*saved, kvld::test::Written(*component)));
    EXPECT_TRUE(saved->GetIsBreakByBoard()) << "BBB is written, so it is not lost";
    EXPECT_EQ(saved->GetGroupID(), 5);
}

TEST(ComponentElement, ALegacyItemAddsNoEmptySubComponent)
{
    kvld::TRecordingNotifier notifier;
    // SetNotifier returns the notifier it replaces. The deleter frees nothing: it puts a non-null
    // earlier notifier back when the scope ends, also after a failed ASSERT. Being declared after
    // notifier, this guard is destroyed before it.
    const std::unique_ptr<kvld::INotifier, void (*)(kvld::INotifier*)> restore(kvld::SetNotifier(&notifier),
                                                                               [](kvld::INotifier* P) { kvld::SetNotifier(P); });
    auto component = kvld::test::NewComponent("x");
    std::string xml = Element("");
    // Searching from the end finds the closing tag, so the legacy entry lands inside the element
    // as its last child.
    xml.insert(xml.rfind("</COMP>"), R"(<Item GUID="{0A}"></Item>)");
    std::string error;
    ASSERT_TRUE(ReadInto(*component, xml, &error)) << error;
    EXPECT_EQ(component->GetChildCount(), 0);
    EXPECT_EQ(component->GetName(), "KZ1");
    // Exactly one message is expected, and the ASSERT protects the access to the first entry
    // below.
    ASSERT_EQ(notifier.FMessages.size(), 1U) << "the user is told of the skipped entry";
    EXPECT_NE(notifier.FMessages[0].FText.find("Item"), std::string::npos);
}

TEST(ComponentElement, AMissingNoteEndsTheReading)
{
    auto component = kvld::test::NewComponent("x");
    std::string error;
    // The error has to name the missing attribute. The read isn't rolled back: the name was "x"
    // before and is "KZ1" afterwards, although the result is false.
    EXPECT_FALSE(ReadInto(*component, Element("", false), &error));
    EXPECT_NE(error.find("NT"), std::string::npos) << error;
    EXPECT_EQ(component->GetName(), "KZ1") << "what was read before it stays";
}

// The same floors text gives two results depending on the version of the root: "-2,3" becomes
// "B2-3" under 1.00.0000 and stays as it is under 1.00.0006.
TEST(ComponentElement, FloorsAreConvertedOnlyFromTheFirstFileVersion)
{
    TVersionRoot root;
    for (const auto& [version, floors] : {std::pair<std::string, std::string>{"1.00.0000", "B2-3"},
                                          std::pair<std::string, std::string>{"1.00.0006", "-2,3"}}) {
        root.Version = version;
        auto component = kvld::MakeObject<TCaComponent>();
        // The owner has to be set before the read, as the version reaches the component only
        // through it.
        component->SetOwner(&root);
        std::string xml = Element("");
        // The 6 is the length of FL="1" with its quotes; the replacement may be longer, the count
        // covers only what is removed.
        xml.replace(xml.find(R"(FL="1")"), 6, R"(FL="-2,3")");
        ASSERT_TRUE(ReadInto(*component, xml));
        EXPECT_EQ(component->GetFloorsText(), floors) << version;
        // Takes the component off the root before it is destroyed at the end of the round, as the
        // root lives on for the next one.
        component->SetOwner(nullptr);
    }
}
