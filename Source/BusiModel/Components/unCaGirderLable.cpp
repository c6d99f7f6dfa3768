/*
 * Holds the reinforcement texts of one beam label and the list of such labels, with their XML
 * form. A label is either in situ, for one span, or collective, and many answers depend on which:
 * an in-situ label falls back on the collective label of its list, a collective one on defaults
 * asked from the project root's steel rules. Setters clear the texts that depend on them, while
 * loading and copying write the fields directly and so bypass these effects. A label also keeps ID
 * paths of drawn steel shapes, which it looks up through the project each time and removes from
 * their sheet when it is destroyed.
 */
#include "BusiModel/Components/unCaGirderLable.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Text/kvldUtf8.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldProps.h"

#include <exception>

namespace {

// Access by property name runs the same getters and setters as code does, so a read can return a
// computed default and a write can clear dependent texts. AuxiliarySteel has no setter because it
// is cut out of the erection steel text.
const kvld::TPropInfo kGirderLableProps[] = {
    kvld::Prop<&TCaGirderLable::GetIsIn_SituLabel, &TCaGirderLable::SetIsIn_SituLabel>("IsIn_SituLabel"),
    kvld::Prop<&TCaGirderLable::GetSpanNo, &TCaGirderLable::SetSpanNo>("SpanNo"),
    kvld::Prop<&TCaGirderLable::GetDisplayName, &TCaGirderLable::SetDisplayName>("DisplayName"),
    kvld::Prop<&TCaGirderLable::GetTopSteelStr, &TCaGirderLable::SetTopSteelStr>("TopSteelStr"),
    kvld::Prop<&TCaGirderLable::GetTopSteel, &TCaGirderLable::SetTopSteel>("TopSteel"),
    kvld::Prop<&TCaGirderLable::GetLeftBearingSteel, &TCaGirderLable::SetLeftBearingSteel>("LeftBearingSteel"),
    kvld::Prop<&TCaGirderLable::GetErectionSteel, &TCaGirderLable::SetErectionSteel>("ErectionSteel"),
    kvld::Prop<&TCaGirderLable::GetAuxiliarySteel>("AuxiliarySteel"),
    kvld::Prop<&TCaGirderLable::GetRightBearingSteel, &TCaGirderLable::SetRightBearingSteel>("RightBearingSteel"),
    kvld::Prop<&TCaGirderLable::GetDownSteel, &TCaGirderLable::SetDownSteel>("DownSteel"),
    kvld::Prop<&TCaGirderLable::GetSideSteel, &TCaGirderLable::SetSideSteel>("SideSteel"),
    kvld::Prop<&TCaGirderLable::GetStretchSteel, &TCaGirderLable::SetStretchSteel>("StretchSteel"),
    kvld::Prop<&TCaGirderLable::GetHoopSteel, &TCaGirderLable::SetHoopSteel>("HoopSteel"),
    kvld::Prop<&TCaGirderLable::GetSteelLimbs, &TCaGirderLable::SetSteelLimbs>("SteelLimbs"),
    kvld::Prop<&TCaGirderLable::GetBeamWidth, &TCaGirderLable::SetBeamWidth>("BeamWidth"),
    kvld::Prop<&TCaGirderLable::GetAdditionalHoopSteel, &TCaGirderLable::SetAdditionalHoopSteel>(
        "AdditionalHoopSteel"),
    kvld::Prop<&TCaGirderLable::GetHangingSteel, &TCaGirderLable::SetHangingSteel>("HangingSteel"),
    kvld::Prop<&TCaGirderLable::GetHangingSteelAnchor, &TCaGirderLable::SetHangingSteelAnchor>("HangingSteelAnchor"),
    kvld::Prop<&TCaGirderLable::GetHoopEncryptionLength, &TCaGirderLable::SetHoopEncryptionLength>(
        "HoopEncryptionLength"),
    kvld::Prop<&TCaGirderLable::GetAlarLength, &TCaGirderLable::SetAlarLength>("AlarLength"),
    kvld::Prop<&TCaGirderLable::GetAlarHeight, &TCaGirderLable::SetAlarHeight>("AlarHeight"),
    kvld::Prop<&TCaGirderLable::GetAlarSteel, &TCaGirderLable::SetAlarSteel>("AlarSteel"),
    kvld::Prop<&TCaGirderLable::GetOtherHoopSteel, &TCaGirderLable::SetOtherHoopSteel>("OtherHoopSteel"),
    kvld::Prop<&TCaGirderLable::GetHoopShapeNo, &TCaGirderLable::SetHoopShapeNo>("HoopShapeNo"),
    kvld::Prop<&TCaGirderLable::GetIsStretchSteelChanged, &TCaGirderLable::SetIsStretchSteelChanged>(
        "IsStretchSteelChanged"),
    kvld::Prop<&TCaGirderLable::GetIsHangingSteelAnchorChanged, &TCaGirderLable::SetIsHangingSteelAnchorChanged>(
        "IsHangingSteelAnchorChanged"),
    kvld::Prop<&TCaGirderLable::GetIsHoopEncryptionLengthChanged,
               &TCaGirderLable::SetIsHoopEncryptionLengthChanged>("IsHoopEncryptionLengthChanged"),
};

// The steel calculation settings are family 3 of the rule questions.
constexpr int kSettingFamily = 3;
// Parts the erection steel text into the bars before the mark and the bars in brackets after it.
// GetTopSteel and GetAuxiliarySteel both split here and must agree on it.
constexpr std::string_view kErectionMark = "+(";

// Counts characters, not bytes, so a multi-byte character at either end is removed whole. "(2C12)"
// has 6 characters, and the 4 from the second on give "2C12". Nothing checks that the ends are
// brackets; the callers see to the opening one.
std::string WithoutFirstAndLast(std::string_view Text)
{
    const std::size_t count = kvld::Utf8Length(Text);
    return count < 2 ? std::string() : std::string(kvld::Utf8Copy(Text, 2, static_cast<std::ptrdiff_t>(count) - 2));
}

std::string DefaultDisplayName(std::string_view SpanNo) { return "第" + std::string(SpanNo) + "跨"; }

std::vector<std::string> ToStrings(const kvld::PageVector<kvld::PageString>& List)
{
    std::vector<std::string> texts;
    texts.reserve(List.size());
    for (const auto& text : List)
        texts.push_back(text.str());
    return texts;
}

void FromStrings(kvld::PageVector<kvld::PageString>& List, const std::vector<std::string>& Texts)
{
    List.clear();
    for (const auto& text : Texts)
        List.emplace_back(text);
}

} // namespace

KVLD_DEFINE_CLASS(TCaGirderLable, TCaPersistentBaseItem, kvld::NewModelObject<TCaGirderLable>, kGirderLableProps)
KVLD_DEFINE_CLASS(TCaGirderLableList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaGirderLableList>, {})

TCaGirderLable::TCaGirderLable() { FHoopShapeNo = "1"; }

TCaGirderLable::~TCaGirderLable()
{
    // The drawn hoops and hanging bars go with the label; a label without
    // any asks nothing of its owners, which may be going too.
    if (FAdditionalSteelShapePaths.empty() && FHangingSteelShapePaths.empty())
        return;
    // The shapes are found through the root, so a label whose root is not a project finds none and
    // removes none.
    try {
        for (ICaLabelSteelShape* shape : ResolveSteelShapes())
            shape->RemoveFromSheet();
    } catch (const std::exception&) {
        // A destructor must not throw; the shapes stay on their sheet.
    }
}

void TCaGirderLable::SetDisplayName(std::string_view Value)
{
    if (FDisplayName.view() != Value)
        FDisplayName = Value;
}

// An in-situ label has its top steel in the erection text: "2C25+(2C12)" gives "2C25", "2C25" is
// returned whole, and "(2C12)" gives nothing because it holds bracketed bars only. The stored top
// steel counts only for a label that is not in situ.
std::string TCaGirderLable::GetTopSteel() const
{
    if (!FIsInSitu)
        return FTopSteel.str();
    const std::string_view text = FErectionSteel.view();
    const std::size_t mark = text.find(kErectionMark);
    if (mark != std::string_view::npos && mark > 0)
        return std::string(text.substr(0, mark));
    return !text.empty() && text.front() == '(' ? std::string() : std::string(text);
}

std::string TCaGirderLable::GetBottomThroughSteel() const { return FIsInSitu ? GetTopSteel() : FDownSteel.str(); }

// The counterpart of GetTopSteel, but it reads the erection text for both sorts of label. Skipping
// just the "+" leaves "(2C12)", from which the brackets are then taken; text without brackets has
// no auxiliary bars.
std::string TCaGirderLable::GetAuxiliarySteel() const
{
    const std::string_view text = FErectionSteel.view();
    const std::size_t mark = text.find(kErectionMark);
    if (mark != std::string_view::npos && mark > 0)
        return WithoutFirstAndLast(text.substr(mark + 1));
    return !text.empty() && text.front() == '(' ? WithoutFirstAndLast(text) : std::string();
}

void TCaGirderLable::SetSideSteel(std::string_view Value)
{
    FSideSteel = Value;
    if (!Value.empty())
        return;
    // Emptying the side steel also empties the stretch steel, which is not reported without it.
    // Inside a list this reaches all the labels, since in-situ labels lean on the collective one;
    // a label outside a list clears only its own.
    auto* list = dynamic_cast<IList*>(GetOwner());
    if (!list) {
        FStretchSteel.clear();
        FStretchChanged = false;
        return;
    }
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* lable = dynamic_cast<TCaGirderLable*>(list->GetItem(i))) {
            // The fields are written directly, so no setter runs on the other labels.
            lable->FStretchSteel.clear();
            lable->FStretchChanged = false;
        }
}

bool TCaGirderLable::HasSideSteel()
{
    if (!FSideSteel.empty())
        return true;
    // For a collective label this returns the label itself, so the second test matters only to
    // in-situ labels.
    TCaGirderLable* collective = GetCollectiveLable();
    return collective && !collective->FSideSteel.empty();
}

// The order decides: without side steel the answer is empty even if a text is stored, then a
// stored text wins whatever its changed flag says, and only then comes a fallback.
std::string TCaGirderLable::GetStretchSteel()
{
    if (!HasSideSteel())
        return {};
    if (!FStretchSteel.empty())
        return FStretchSteel.str();
    // Reading has a side effect here: with no text stored the value cannot count as changed by
    // hand, so the flag is dropped.
    FStretchChanged = false;
    if (FIsInSitu) {
        TCaGirderLable* collective = GetCollectiveLable();
        // Takes the collective label's stored text, not its getter, so a default computed for that
        // label is not passed on to the span.
        return collective ? collective->FStretchSteel.str() : std::string();
    }
    return DefaultStretchSteel();
}

void TCaGirderLable::SetSteelLimbs(std::string_view Value)
{
    // Setting the same limbs again must not touch the hoop shape; only a real change puts it back
    // to "1".
    if (FSteelLimbs.view() == Value)
        return;
    FSteelLimbs = Value;
    FHoopShapeNo = "1";
}

void TCaGirderLable::SetBeamWidth(std::string_view Value)
{
    FBeamWidth = Value;
    // Goes through the setter so that the anchor text is cleared along with the hanging steel.
    if (Value.empty())
        SetHangingSteel({});
}

void TCaGirderLable::SetHangingSteel(std::string_view Value)
{
    FHangingSteel = Value;
    if (Value.empty())
        FHangingSteelAnchor.clear();
}

std::string TCaGirderLable::GetHangingSteelAnchor()
{
    if (FHangingSteel.empty())
        return {};
    // A stored anchor counts only if it is both flagged as changed and not empty. Otherwise the
    // flag is dropped and the default is asked anew on each read, so it follows the component and
    // the settings; it is not stored.
    if (!FAnchorChanged || FHangingSteelAnchor.empty()) {
        FAnchorChanged = false;
        return DefaultHangingSteelAnchor();
    }
    return FHangingSteelAnchor.str();
}

std::string TCaGirderLable::GetHoopEncryptionLength()
{
    // An in-situ label returns its own text even when empty and never asks for a default. A
    // collective label returns its text only when it is flagged as changed and not empty.
    if (FIsInSitu || (FEncryptionChanged && !FHoopEncryptionLength.empty()))
        return FHoopEncryptionLength.str();
    FEncryptionChanged = false;
    return DefaultHoopEncryptionLength();
}

std::vector<std::string> TCaGirderLable::GetAdditionalSteelShapePaths() const
{
    return ToStrings(FAdditionalSteelShapePaths);
}

void TCaGirderLable::SetAdditionalSteelShapePaths(const std::vector<std::string>& Paths)
{
    FromStrings(FAdditionalSteelShapePaths, Paths);
}

std::vector<std::string> TCaGirderLable::GetHangingSteelShapePaths() const { return ToStrings(FHangingSteelShapePaths); }

void TCaGirderLable::SetHangingSteelShapePaths(const std::vector<std::string>& Paths)
{
    FromStrings(FHangingSteelShapePaths, Paths);
}

// A collective label answers with itself. An in-situ label looks only at the first item of its
// list and gets null if that is in situ too; the list's own GetCollectiveLable searches every
// place instead.
TCaGirderLable* TCaGirderLable::GetCollectiveLable()
{
    if (!FIsInSitu)
        return this;
    auto* list = dynamic_cast<IList*>(GetOwner());
    auto* first = list && list->GetCount() > 0 ? dynamic_cast<TCaGirderLable*>(list->GetItem(0)) : nullptr;
    return first && !first->FIsInSitu ? first : nullptr;
}

TObject* TCaGirderLable::GetOwnerComponent()
{
    // The search starts at the owner, not at the label. If no component is found, the cast of null
    // gives null, which the callers test for.
    auto* component = kvld::FindOwnerIntf<ICaComponent>(GetOwner());
    return dynamic_cast<TObject*>(component);
}

ICaGirderLableComponent* TCaGirderLable::LableComponent()
{
    return dynamic_cast<ICaGirderLableComponent*>(GetOwnerComponent());
}

// Writes the limbs into the brackets of the hoop text: "A8@100/200(2)" with limbs "4" becomes
// "A8@100/200(4)". Whatever followed the first "(" is dropped, and a text without "(" is emptied.
void TCaGirderLable::ApplyLimbsToHoopSteel()
{
    const std::string_view hoop = FHoopSteel.view();
    const std::size_t open = hoop.find('(');
    if (open == std::string_view::npos) {
        FHoopSteel.clear();
        return;
    }
    // The new text is built in full before it is assigned, which matters because the view still
    // points into the field being replaced.
    FHoopSteel = std::string(hoop.substr(0, open + 1)) + FSteelLimbs.str() + ")";
}

// The reverse of ApplyLimbsToHoopSteel: "A8@100/200(4)" gives "4". Without "(" the text up to a
// ")" is taken, or all of it, so "4)" and "4" both give "4". An opening bracket that is never
// closed gives empty limbs.
void TCaGirderLable::TakeLimbsFromHoopSteel()
{
    const std::string_view hoop = FHoopSteel.view();
    const std::size_t open = hoop.find('(');
    const std::size_t close = hoop.find(')');
    if (open == std::string_view::npos) {
        FSteelLimbs = close == std::string_view::npos ? hoop : hoop.substr(0, close);
        return;
    }
    // The search starts behind the "(", so a stray ")" further left cannot end the limbs.
    const std::size_t after = hoop.find(')', open + 1);
    FSteelLimbs = after == std::string_view::npos ? std::string_view() : hoop.substr(open + 1, after - open - 1);
}

// Looks the paths up afresh on each call, additional shapes first, then hanging ones. Paths that
// no longer lead to a label shape are skipped, so the result may be shorter than the two lists
// together. The caller does not own the pointers and should not keep them.
std::vector<ICaLabelSteelShape*> TCaGirderLable::ResolveSteelShapes()
{
    std::vector<ICaLabelSteelShape*> shapes;
    auto* project = dynamic_cast<ICaProject*>(GetRoot());
    if (!project)
        return shapes;
    for (const auto* list : {&FAdditionalSteelShapePaths, &FHangingSteelShapePaths})
        for (const auto& path : *list)
            if (auto* shape = dynamic_cast<ICaLabelSteelShape*>(project->FindByIDPath(path.view())))
                shapes.push_back(shape);
    return shapes;
}

void TCaGirderLable::ClearAdditionalSteel()
{
    // The shapes go first, together with their paths; after that only texts are left to clear.
    RemoveSteelShapes();
    FBeamWidth.clear();
    FAdditionalHoopSteel.clear();
    FHangingSteel.clear();
    FHangingSteelAnchor.clear();
}

void TCaGirderLable::RemoveSteelShapes()
{
    // All shapes are looked up before the first is removed, so a removal cannot disturb a later
    // lookup. The paths are cleared only afterwards, because they are the label's only link to its
    // shapes.
    for (ICaLabelSteelShape* shape : ResolveSteelShapes())
        shape->RemoveFromSheet();
    FAdditionalSteelShapePaths.clear();
    FHangingSteelShapePaths.clear();
}

void TCaGirderLable::FlagSteelShapes(bool Value)
{
    for (ICaLabelSteelShape* shape : ResolveSteelShapes())
        shape->SetLabelFlag(Value);
}

void TCaGirderLable::ApplyToBluePrintComponent()
{
    ICaGirderLableComponent* component = LableComponent();
    auto* list = dynamic_cast<TCaGirderLableList*>(GetOwner());
    // The component is given the whole list, not just this label. Without a component or a label
    // list as owner, nothing is applied.
    if (component && list)
        component->ApplyGirderLables(list);
}

// ---- Defaults from the steel calculation settings -------------------------------

std::string TCaGirderLable::SettingCode(ICaGirderLableComponent& Component)
{
    // The code names the beam kind in the rule questions. Sub-classes not listed here give an
    // empty code, for which DefaultHangingSteelAnchor asks nothing.
    const std::string subClass = Component.GetCompSubClass();
    if (subClass == "框架梁" || subClass == "屋面框架梁")
        return "KJL";
    if (subClass == "非框架梁")
        return "FKJL";
    if (subClass != "基础梁")
        return {};
    // A foundation beam needs its kind as well: main beams and cap beams share one code, secondary
    // beams have their own, and any other kind gives an empty code.
    const std::string kind = Component.GetFoundationBeamKind();
    if (kind == "基础主梁" || kind == "承台梁")
        return "JCZL";
    return kind == "基础次梁" ? "JCCL" : std::string();
}

std::string TCaGirderLable::QuerySetting(int SubQuery, const std::vector<std::string>& Arguments)
{
    auto* rules = dynamic_cast<ICaSteelRuleQuery*>(GetRoot());
    kvld::TVariant answer;
    // The question number holds the family in the low byte and the sub-query above it: sub-queries
    // 0, 1 and 2 give 3, 259 and 515. A root that answers no rule questions, or a question left
    // unanswered, yields an empty text.
    if (!rules || !rules->QuerySteelRule(kSettingFamily + (SubQuery << 8), Arguments, answer))
        return {};
    return answer.AsString();
}

std::string TCaGirderLable::DefaultHangingSteelAnchor()
{
    ICaGirderLableComponent* component = LableComponent();
    if (!component)
        return {};
    // The setting has one name for frame and non-frame beams and another for foundation beams, so
    // the code chooses the name and is also passed along as the second argument.
    const std::string code = SettingCode(*component);
    if (code == "KJL" || code == "FKJL")
        return QuerySetting(0, {"吊筋锚固长度", code});
    if (code == "JCZL" || code == "JCCL")
        return QuerySetting(0, {"附加(反扣)吊筋锚固长度", code});
    return {};
}

std::string TCaGirderLable::DefaultHoopEncryptionLength()
{
    ICaGirderLableComponent* component = LableComponent();
    if (!component)
        return {};
    // Unlike the anchor question, this one is asked even with an empty code; the answer is then up
    // to the rules.
    return QuerySetting(1, {SettingCode(*component), component->GetSeismicGrade()});
}

std::string TCaGirderLable::DefaultStretchSteel()
{
    ICaGirderLableComponent* component = LableComponent();
    if (!component)
        return {};
    const std::string subClass = component->GetCompSubClass();
    // This question takes the kind in words, not the short code, and for a foundation beam the
    // finer kind replaces the sub-class. The width belongs to this label's span number.
    const std::string kind = subClass == "基础梁" ? component->GetFoundationBeamKind() : subClass;
    return QuerySetting(2, {kind, component->GetSpanWidthText(FSpanNo.view())});
}

// ---- Copies and the element ------------------------------------------------------

void TCaGirderLable::CopyTexts(const TCaGirderLable& Other, bool WithAdditional)
{
    // Fields are copied directly because the setters would interfere: an empty side steel would
    // clear the stretch steel of all labels in the list, and new limbs would reset the hoop shape.
    // The shape paths are left out on purpose of ownership: a copy holding them would remove the
    // source's drawn shapes when it is destroyed.
    FIsInSitu = Other.FIsInSitu;
    FSpanNo = Other.FSpanNo;
    FDisplayName = Other.FDisplayName;
    FTopSteel = Other.FTopSteel;
    FLeftBearingSteel = Other.FLeftBearingSteel;
    FErectionSteel = Other.FErectionSteel;
    FRightBearingSteel = Other.FRightBearingSteel;
    FDownSteel = Other.FDownSteel;
    FSideSteel = Other.FSideSteel;
    FStretchSteel = Other.FStretchSteel;
    FHoopSteel = Other.FHoopSteel;
    FSteelLimbs = Other.FSteelLimbs;
    FBeamWidth = Other.FBeamWidth;
    // Only these three texts depend on the flag; the beam width above and the anchor's changed
    // flag below are copied in either case.
    if (WithAdditional) {
        FAdditionalHoopSteel = Other.FAdditionalHoopSteel;
        FHangingSteel = Other.FHangingSteel;
        FHangingSteelAnchor = Other.FHangingSteelAnchor;
    }
    FHoopEncryptionLength = Other.FHoopEncryptionLength;
    FAlarLength = Other.FAlarLength;
    FAlarHeight = Other.FAlarHeight;
    FAlarSteel = Other.FAlarSteel;
    FOtherHoopSteel = Other.FOtherHoopSteel;
    FHoopShapeNo = Other.FHoopShapeNo;
    FStretchChanged = Other.FStretchChanged;
    FAnchorChanged = Other.FAnchorChanged;
    FEncryptionChanged = Other.FEncryptionChanged;
}

// A source of another class, null or the label itself changes nothing. Otherwise the base part and
// all texts are taken over.
void TCaGirderLable::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaGirderLable*>(Source);
    if (!other || other == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    CopyTexts(*other, true);
}

// Differs from Assign in the additional steel: a label with no beam width of its own keeps its
// additional hoops, hanging steel and anchor, although it takes the source's width.
void TCaGirderLable::AssignLabelTexts(TObject* Source)
{
    auto* other = dynamic_cast<TCaGirderLable*>(Source);
    if (!other || other == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    // The own beam width decides, before the copy replaces it.
    const bool withAdditional = !FBeamWidth.empty();
    CopyTexts(*other, withAdditional);
}

void TCaGirderLable::CopyFrom(TCaGirderLable* Source)
{
    if (!Source || Source == this)
        return;
    // Kept as a string of its own, since CopyTexts overwrites the field. The width decides whether
    // the additional steel is copied and is then put back, so this copy, unlike AssignLabelTexts,
    // never changes it. The base class part is not copied either.
    const std::string beamWidth = FBeamWidth.str();
    CopyTexts(*Source, !beamWidth.empty());
    FBeamWidth = beamWidth;
}

int TCaGirderLable::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<GirderLable";
    // The stored fields are written, not the getters' answers, so a computed default does not turn
    // into a fixed text in the file. Each short name must match the one in ReadAttributes.
    AppendAttr(text, "IISL", XmlBoolToStr(FIsInSitu));
    AppendAttr(text, "SN", FSpanNo.view());
    AppendAttr(text, "DN", FDisplayName.view());
    AppendAttr(text, "TS", FTopSteel.view());
    AppendAttr(text, "LBS", FLeftBearingSteel.view());
    AppendAttr(text, "ES", FErectionSteel.view());
    // Each path list is packed into a single attribute as comma text, which SplitCommaText takes
    // apart again on reading.
    AppendAttr(text, "HSSIP", kvld::JoinCommaText(GetHangingSteelShapePaths()));
    AppendAttr(text, "ASSIP", kvld::JoinCommaText(GetAdditionalSteelShapePaths()));
    AppendAttr(text, "RBS", FRightBearingSteel.view());
    AppendAttr(text, "DS", FDownSteel.view());
    AppendAttr(text, "SS", FSideSteel.view());
    AppendAttr(text, "SHS", FStretchSteel.view());
    AppendAttr(text, "HS", FHoopSteel.view());
    AppendAttr(text, "SL", FSteelLimbs.view());
    AppendAttr(text, "BW", FBeamWidth.view());
    AppendAttr(text, "AHS", FAdditionalHoopSteel.view());
    AppendAttr(text, "HGS", FHangingSteel.view());
    AppendAttr(text, "HSA", FHangingSteelAnchor.view());
    AppendAttr(text, "HEL", FHoopEncryptionLength.view());
    AppendAttr(text, "AL", FAlarLength.view());
    AppendAttr(text, "AH", FAlarHeight.view());
    AppendAttr(text, "AS", FAlarSteel.view());
    AppendAttr(text, "OHS", FOtherHoopSteel.view());
    AppendAttr(text, "HSN", FHoopShapeNo.view());
    AppendAttr(text, "ISSC", XmlBoolToStr(FStretchChanged));
    AppendAttr(text, "IHSAC", XmlBoolToStr(FAnchorChanged));
    AppendAttr(text, "IHELC", XmlBoolToStr(FEncryptionChanged));
    WriteText(Stream, text + "></GirderLable>");
    return 0;
}

void TCaGirderLable::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // A missing attribute gives an empty text, so reading into a used label also wipes old values,
    // except for the path lists below. Values go straight into the fields, so their order triggers
    // no clearing.
    const auto text = [&](std::string_view Code) { return Attributes.GetValueOr(Code, ""); };
    FIsInSitu = XmlStrToBool(text("IISL"));
    FSpanNo = text("SN");
    // Needs the span number read just before: without DN, span "3" is shown as "第3跨".
    FDisplayName = Attributes.GetValueOr("DN", DefaultDisplayName(FSpanNo.view()));
    FTopSteel = text("TS");
    FLeftBearingSteel = text("LBS");
    FErectionSteel = text("ES");
    std::string paths;
    // A missing path attribute leaves the present list alone, while one that is there replaces it.
    if (Attributes.TryGetValue("HSSIP", paths))
        FromStrings(FHangingSteelShapePaths, kvld::SplitCommaText(paths));
    if (Attributes.TryGetValue("ASSIP", paths))
        FromStrings(FAdditionalSteelShapePaths, kvld::SplitCommaText(paths));
    FRightBearingSteel = text("RBS");
    FDownSteel = text("DS");
    FSideSteel = text("SS");
    FStretchSteel = text("SHS");
    FHoopSteel = text("HS");
    FSteelLimbs = text("SL");
    FBeamWidth = text("BW");
    FAdditionalHoopSteel = text("AHS");
    FHangingSteel = text("HGS");
    FHangingSteelAnchor = text("HSA");
    FHoopEncryptionLength = text("HEL");
    FAlarLength = text("AL");
    FAlarHeight = text("AH");
    FAlarSteel = text("AS");
    FOtherHoopSteel = text("OHS");
    // Falls back on the same shape number that a new label starts with.
    FHoopShapeNo = Attributes.GetValueOr("HSN", "1");
    FStretchChanged = XmlStrToBool(text("ISSC"));
    FAnchorChanged = XmlStrToBool(text("IHSAC"));
    FEncryptionChanged = XmlStrToBool(text("IHELC"));
}

// ---- The list ----------------------------------------------------------------

TCaGirderLable* TCaGirderLableList::GetLable(int Index) const { return dynamic_cast<TCaGirderLable*>(GetItem(Index)); }

// Compares the text exactly, so "1" does not find "01". The first match wins, and null means none.
TCaGirderLable* TCaGirderLableList::FindBySpanNo(std::string_view Text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaGirderLable* lable = GetLable(i); lable && lable->GetSpanNo() == Text)
            return lable;
    return nullptr;
}

// Returns the first label that is not in situ, wherever it stands, or null if there is none.
TCaGirderLable* TCaGirderLableList::GetCollectiveLable() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaGirderLable* lable = GetLable(i); lable && !lable->GetIsIn_SituLabel())
            return lable;
    return nullptr;
}

void TCaGirderLableList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // The list's own element can arrive here as well; it carries attributes for the list and makes
    // no label.
    if (kvld::SameText(Name, GetElementName())) {
        ReadAttributes(Attributes);
        return;
    }
    if (!kvld::SameText(Name, "GirderLable"))
        return;
    auto* lable = kvld::NewObject<TCaGirderLable>();
    lable->SetOwner(this);
    // The label joins the list before its attributes are read, so it is already held there if the
    // reading throws. Child passes it to the reader as the object for this element.
    Add(lable);
    lable->ReadAttributes(Attributes);
    Child = lable;
}
