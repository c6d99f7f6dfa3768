#include "BusiModel/Steel/unCaJCLCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaBaseJCLCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseJCLCompSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompBearingSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompBearingSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompAuxiliarySteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompAuxiliarySteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompBaseMiddleSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompBaseMiddleSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaJCLCompStructSteel, TCaJCLCompBaseMiddleSteel, kvld::NewModelObject<TCaJCLCompStructSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompTorqueSteel, TCaJCLCompBaseMiddleSteel, kvld::NewModelObject<TCaJCLCompTorqueSteel>, {})

namespace {

// The bit numbers of the set bits among 0 to 3, joined by commas.
std::string SectionChangeText(std::uint8_t Bits)
{
    std::string text;
    for (int bit = 0; bit <= 3; ++bit)
        if (Bits & (1u << bit))
            text += (text.empty() ? "" : ",") + std::to_string(bit);
    return text;
}

// Every listed bit number up to 7; a text that is no list leaves Bits as they are.
void ReadSectionChanges(std::string_view Text, std::uint8_t& Bits)
{
    std::uint8_t bits = 0;
    for (const std::string& item : kvld::SplitCommaText(Text)) {
        std::int32_t bit = 0;
        if (!kvld::TryStrToInt(item, bit))
            return;
        if (bit >= 0 && bit <= 7)
            bits = static_cast<std::uint8_t>(bits | (1u << bit));
    }
    Bits = bits;
}

} // namespace

// ---- TCaBaseJCLCompSteel --------------------------------------------------------------------

TCaBaseJCLCompSteel::TCaBaseJCLCompSteel()
{
    SetCompCategory("基础工程");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

TCaComponent* TCaBaseJCLCompSteel::Beam() const { return dynamic_cast<TCaComponent*>(GetComponent()); }

int TCaBaseJCLCompSteel::SpanSupportKind(int Span) const
{
    TCaComponent* beam = Beam();
    return beam ? beam->GetSpanSupportKind(std::to_string(Span)) : 0;
}

std::string TCaBaseJCLCompSteel::GetSpanText()
{
    TCaComponent* beam = Beam();
    const int first = SpanSupportKind(1);
    if (!beam || beam->GetChildCount() < 1)
        return first == 1 || first == 2 ? "纯悬挑" : "第1跨";
    std::int32_t k = 0;
    if (!kvld::TryStrToInt(GetStartSpan(), k))
        return {};
    if (k == 1 && first == 1)
        return "左悬挑";
    if (k == beam->GetChildCount() && SpanSupportKind(k) == 2)
        return "右悬挑";
    return "第" + std::to_string(first == 1 ? k - 1 : k) + "跨";
}

void TCaBaseJCLCompSteel::PrefixCodeWithSpan()
{
    if (GetSteelOwner() == soUser)
        return;
    const std::string code = GetCode();
    const std::string word = code == "面筋" ? "上部钢筋" : code == "底筋" ? "下部通长筋" : code;
    SetCode(GetSpanText() + "." + word);
}

std::string TCaBaseJCLCompSteel::GetCalcType()
{
    TCaComponent* beam = Beam();
    std::string kind = beam ? beam->GetFoundationBeamKind() : std::string();
    if (kind.empty())
        kind = "基础主梁";
    if (kind == "基础主梁" || kind == "承台梁")
        return "JCZL";
    return kind == "基础次梁" ? "JCCL" : std::string();
}

std::string TCaBaseJCLCompSteel::GetCalcSetting(std::string_view Code)
{
    const std::string type = GetCalcType();
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    if (type.empty() || !settings)
        return {};
    return settings->GetValueByCodeAndCalcType(Code, type);
}

void TCaBaseJCLCompSteel::Assign(TObject* Source)
{
    TCaBaseCompSteel::Assign(Source);
    if (const auto* other = dynamic_cast<const TCaBaseJCLCompSteel*>(Source)) {
        FStartSpan = other->FStartSpan;
        FEndSpan = other->FEndSpan;
        FSIWO = other->FSIWO;
    }
}

std::span<const kvld::TAttribute<TCaBaseJCLCompSteel>> TCaBaseJCLCompSteel::JCLAttributes()
{
    using B = TCaBaseJCLCompSteel;
    using TRow = kvld::TAttribute<B>;
    using kvld::TMissing;
    // Each read on its own: a bad value leaves its field as it is.
    static const TRow kTable[] = {
        {"OD", [](B& Bar) { return XmlIntToStr(Bar.FOrder); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) {
             std::int32_t value = 0;
             if (std::string text; A.TryGetValue(Row.FName, text) && kvld::TryStrToInt(text, value))
                 Bar.FOrder = static_cast<std::uint8_t>(value);
         },
         TMissing::Kept()},
        kvld::Field<B, &B::FStartSpan>("SSPID", TMissing::Kept()),
        kvld::Field<B, &B::FEndSpan>("ESPID", TMissing::Kept()),
        kvld::Field<B, &B::FSIWO>("SIWO", TMissing::Or(0)),
        {"EDT", [](B& Bar) { return SectionChangeText(Bar.FSectionChanges); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) {
             if (std::string text; A.TryGetValue(Row.FName, text))
                 ReadSectionChanges(text, Bar.FSectionChanges);
         },
         TMissing::Kept()},
    };
    return kTable;
}

std::string TCaBaseJCLCompSteel::GetXmlAttributes()
{
    std::string text = TCaBaseCompSteel::GetXmlAttributes();
    kvld::AppendAttributes(text, *this, JCLAttributes(), &AppendAttr);
    return text;
}

void TCaBaseJCLCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, JCLAttributes());
}

// ---- Support bars ---------------------------------------------------------------------------

TCaJCLCompBearingSteel::TCaJCLCompBearingSteel()
{
    SetCompSubClass("基础梁");
    SetCompSteelType("负筋");
}

bool TCaJCLCompBearingSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "净长" && FSupportBarKind != 2)
        throw kvld::Exception("负筋公式推导有问题！");
    return TCaBaseJCLCompSteel::GetVariableValue(Name, Value, Unit);
}

std::string TCaJCLCompBearingSteel::GetXmlAttributes()
{
    std::string text = TCaBaseJCLCompSteel::GetXmlAttributes();
    AppendAttr(text, "BT", XmlIntToStr(FSupportBarKind));
    return text;
}

void TCaJCLCompBearingSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseJCLCompSteel::ReadAttributes(Attributes);
    std::string text;
    if (!Attributes.TryGetValue("BT", text) || !kvld::TryStrToInt(text, FSupportBarKind))
        FSupportBarKind = 0;
}

// ---- Erection and side bars -----------------------------------------------------------------

TCaJCLCompAuxiliarySteel::TCaJCLCompAuxiliarySteel()
{
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("架立筋");
}

void TCaJCLCompAuxiliarySteel::Assign(TObject* Source)
{
    TCaBaseJCLCompSteel::Assign(Source);
    if (const auto* other = dynamic_cast<const TCaJCLCompAuxiliarySteel*>(Source))
        FAuxKind = other->FAuxKind;
}

std::string TCaJCLCompAuxiliarySteel::GetXmlAttributes()
{
    std::string text = TCaBaseJCLCompSteel::GetXmlAttributes();
    AppendAttr(text, "AT", FAuxKind.view());
    return text;
}

void TCaJCLCompAuxiliarySteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseJCLCompSteel::ReadAttributes(Attributes);
    std::string text;
    if (Attributes.TryGetValue("AT", text))
        FAuxKind = text;
}

TCaJCLCompBaseMiddleSteel::TCaJCLCompBaseMiddleSteel() { SetSteelBelong("侧面纵筋"); }

TCaJCLCompStructSteel::TCaJCLCompStructSteel() { SetCompSteelType("侧面构造筋"); }

TCaJCLCompTorqueSteel::TCaJCLCompTorqueSteel() { SetCompSteelType("侧面受扭筋"); }

// ---- Registration ---------------------------------------------------------------------------

namespace {

struct TJCLRow {
    const kvld::TClassInfo& FClass;
    std::string_view FKind;
};

std::span<const TJCLRow> JCLBars()
{
    static const TJCLRow kRows[] = {
        {TCaJCLCompBearingSteel::StaticClassInfo(), "负筋"},
        {TCaJCLCompAuxiliarySteel::StaticClassInfo(), "架立筋"},
        {TCaJCLCompStructSteel::StaticClassInfo(), "侧面构造筋"},
        {TCaJCLCompTorqueSteel::StaticClassInfo(), "侧面受扭筋"},
    };
    return kRows;
}

} // namespace

void RegisterJCLCompSteelClasses()
{
    for (const TJCLRow& row : JCLBars())
        TCaJCLCompSteelFactory::GetInstance().RegisterClass(row.FClass, row.FKind);
}

void UnregisterJCLCompSteelClasses()
{
    for (const TJCLRow& row : JCLBars())
        TCaJCLCompSteelFactory::GetInstance().UnregisterClass(row.FKind);
}
