#include "BusiModel/Project/unCaConnectSettingList.h"

#include "BusiModel/Project/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

using F = TConnectField;
using TRow = TCaConnectSettingParam;

template <F Field> constexpr kvld::TPropInfo FieldProp(const char* Name)
{
    return kvld::Prop<&TRow::Get<Field>, &TRow::Set<Field>>(Name);
}

const kvld::TPropInfo kConnectSettingParamProps[] = {
    FieldProp<F::JC>("JC"), FieldProp<F::KJL>("KJL"), FieldProp<F::FKJL>("FKJL"), FieldProp<F::ZHU>("ZHU"),
    FieldProp<F::BAN>("BAN"), FieldProp<F::QSPJ>("QSPJ"), FieldProp<F::QCZJ>("QCZJ"), FieldProp<F::QT>("QT"),
    FieldProp<F::QZCZJDC>("QZCZJDC"), FieldProp<F::QYGJDC>("QYGJDC"), FieldProp<F::Group>("Group"),
    FieldProp<F::Diameter>("Diameter"), FieldProp<F::DefJC>("DefJC"), FieldProp<F::DefKJL>("DefKJL"),
    FieldProp<F::DefFKJL>("DefFKJL"), FieldProp<F::DefZHU>("DefZHU"), FieldProp<F::DefBAN>("DefBAN"),
    FieldProp<F::DefQSPJ>("DefQSPJ"), FieldProp<F::DefQCZJ>("DefQCZJ"), FieldProp<F::DefQT>("DefQT"),
    FieldProp<F::DefQZCZJDC>("DefQZCZJDC"), FieldProp<F::DefQYGJDC>("DefQYGJDC"),
    FieldProp<F::DefDiameter>("DefDiameter"),
};

// The file's attributes in written order; a shipped value names its plain field.
struct TConnectAttr {
    const char* Name;
    F Field;
    F Plain; // the field a missing attribute falls back to, or Count for none
};

constexpr TConnectAttr kConnectAttrs[] = {
    {"Diameter", F::Diameter, F::Count}, {"DefDiameter", F::DefDiameter, F::Diameter},
    {"JC", F::JC, F::Count},             {"DefJC", F::DefJC, F::JC},
    {"KJL", F::KJL, F::Count},           {"DefKJL", F::DefKJL, F::KJL},
    {"FKJL", F::FKJL, F::Count},         {"DefFKJL", F::DefFKJL, F::FKJL},
    {"ZHU", F::ZHU, F::Count},           {"DefZHU", F::DefZHU, F::ZHU},
    {"BAN", F::BAN, F::Count},           {"DefBAN", F::DefBAN, F::BAN},
    {"QSPJ", F::QSPJ, F::Count},         {"DefQSPJ", F::DefQSPJ, F::QSPJ},
    {"QCZJ", F::QCZJ, F::Count},         {"DefQCZJ", F::DefQCZJ, F::QCZJ},
    {"QT", F::QT, F::Count},             {"DefQT", F::DefQT, F::QT},
    {"QZCZJDC", F::QZCZJDC, F::Count},   {"DefQZCZJDC", F::DefQZCZJDC, F::QZCZJDC},
    {"QTFJDC", F::QYGJDC, F::Count},     {"DefQTFJDC", F::DefQYGJDC, F::QYGJDC},
    {"Group", F::Group, F::Count},
};

constexpr std::size_t At(F Field) { return static_cast<std::size_t>(Field); }

} // namespace

KVLD_DEFINE_CLASS(TCaConnectSettingParam, TCaBaseItem, kvld::NewModelObject<TCaConnectSettingParam>,
                  kConnectSettingParamProps)
KVLD_DEFINE_CLASS(TCaConnectSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaConnectSettingList>, {})

void TCaConnectSettingParam::SetField(TConnectField Field, std::string_view Value)
{
    FFields[Index(Field)] = Value;
    if (Index(Field) <= Index(TConnectField::Diameter))
        kvld::ReportSettingChanged(this, skConnectSetting);
}

TCaConnectSettingParam* TCaConnectSettingList::AddRow(const TTexts& Texts)
{
    auto row = kvld::MakeObject<TCaConnectSettingParam>();
    for (std::size_t i = 0; i < Texts.size(); ++i)
        row->SetField(static_cast<F>(i), Texts[i]);
    row->SetCode(Texts[At(F::Diameter)]);
    return AppendRow(std::move(row));
}

int TCaConnectSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::AfterReading, [this](const kvld::TXmlNode& Node) {
        TTexts texts;
        // Plain attributes come before their shipped values, so a fallback reads
        // a text already filled.
        for (const TConnectAttr& attr : kConnectAttrs)
            texts[At(attr.Field)] = kvld::SettingAttr(Node, attr.Name, attr.Plain == F::Count ? std::string_view()
                                                                                              : texts[At(attr.Plain)]);
        AddRow(texts);
    });
}

int TCaConnectSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "ConnectSettingList", "ConnectSetting", [](const TRow& Row, kvld::TXmlNode& Node) {
        for (const TConnectAttr& attr : kConnectAttrs)
            Node.SetAttribute(attr.Name, Row.GetField(attr.Field));
    });
}
