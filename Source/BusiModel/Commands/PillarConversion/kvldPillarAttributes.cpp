/*
 * Carries pillar attribute texts between a form and the section shape of a component set, and
 * creates that form. The texts are indexed by attribute, and each steel attribute maps to the code
 * of one steel parameter. Without a fitting section shape, loading leaves the fields blank and
 * storing does nothing.
 */
#include "BusiModel/Commands/PillarConversion/kvldPillarAttributes.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <utility>

namespace kvld {

namespace {

// Keeps the texts only: commands run without the program's window.
class TTextOnlyForm final : public IPillarAttributeForm {
public:
    // Only a reference is kept, so the command must outlive the form.
    explicit TTextOnlyForm(IPillarAttributeCommand& Command) : FCommand(Command) {}
    void Show() override { FShown = true; }
    void Hide() override { FShown = false; }
    bool IsShown() const override { return FShown; }
    TPillarAttributeTexts GetTexts() const override { return FTexts; }
    void SetTexts(const TPillarAttributeTexts& Texts) override { FTexts = Texts; }
    void Confirm() override
    {
        // Without a name the form stays shown and nothing runs.
        if (FTexts[paName].empty())
            return;
        FShown = false;
        // When the command does not work by name, confirming only hides the form.
        if (!FCommand.IsByName())
            return;
        if (FCommand.FindPillarByName(FTexts[paName])) {
            FCommand.RunConfirmed();
            return;
        }
        // An unknown name is blanked, the command clears its fields and the form shows again for
        // another entry.
        FTexts[paName].clear();
        FCommand.ClearFields();
        FShown = true;
    }

private:
    IPillarAttributeCommand& FCommand;
    TPillarAttributeTexts FTexts;
    bool FShown = false;
};

TPillarAttributeFormFactory& Factory()
{
    // Built on first use, so a factory can be set at any time during start-up; until then it is
    // empty.
    static TPillarAttributeFormFactory factory;
    return factory;
}

constexpr TPillarAttribute kSteelBoxes[] = {paAllLongSteel, paCorSteel, paBSizeSteel,
                                            paHSizeSteel,   paHoopSteel, paSteelLimbs};

TCaListParameterizeShape* SectionOf(const TCaComponentSet* Set)
{
    return Set ? dynamic_cast<TCaListParameterizeShape*>(Set->GetParameterizeShape()) : nullptr;
}

} // namespace

void SetPillarAttributeFormFactory(TPillarAttributeFormFactory Made) { Factory() = std::move(Made); }

std::unique_ptr<IPillarAttributeForm> CreatePillarAttributeForm(IPillarAttributeCommand& Command)
{
    // A factory that returns null also falls through to the text-only form.
    if (const TPillarAttributeFormFactory& factory = Factory())
        if (std::unique_ptr<IPillarAttributeForm> made = factory(Command))
            return made;
    return std::make_unique<TTextOnlyForm>(Command);
}

std::string_view PillarSteelParamOf(TPillarAttribute Attribute)
{
    switch (Attribute) {
    case paAllLongSteel:
        return "全部纵筋";
    case paCorSteel:
        return "角筋";
    case paBSizeSteel:
        return "B边一侧中部筋";
    case paHSizeSteel:
        return "H边一侧中部筋";
    case paHoopSteel:
        return "箍筋";
    case paSteelLimbs:
        return "肢数";
    default:
        return {};
    }
}

void LoadPillarAttributes(const TCaComponentSet* Set, TPillarAttributeTexts& Texts)
{
    // Clearing starts at paSize to spare the name, which LoadFormAttributes writes before it calls
    // this.
    for (std::size_t i = paSize; i < paCount; ++i)
        Texts[i].clear();
    TCaListParameterizeShape* section = SectionOf(Set);
    if (!section)
        return;
    if (TCaParameterizeShapeParamList* sizes = section->GetShapeParamList()) {
        std::string b;
        std::string h;
        sizes->GetParamExprByCode("b", b);
        sizes->GetParamExprByCode("h", h);
        // Both sides are needed: b "400" and h "500" give "400*500", while one alone leaves the
        // size empty.
        if (!b.empty() && !h.empty())
            Texts[paSize] = b + "*" + h;
    }
    if (TCaCompSteelParamList* steel = section->GetSteelParamList())
        for (TPillarAttribute box : kSteelBoxes)
            steel->GetParamExprByCode(PillarSteelParamOf(box), Texts[box]);
}

void StorePillarAttributes(const TPillarAttributeTexts& Texts, TCaComponentSet& Set)
{
    TCaListParameterizeShape* section = SectionOf(&Set);
    TCaCompSteelParamList* steel = section ? section->GetSteelParamList() : nullptr;
    if (!steel)
        return;
    // The total of the long bars and the split into corner and side bars exclude each other, so
    // writing one blanks the other. If both are filled in, the split wins: the total is written
    // here, then blanked by the next test. Other empty boxes leave their parameters as they are.
    if (!Texts[paAllLongSteel].empty()) {
        steel->SetParamExprByCode("全部纵筋", Texts[paAllLongSteel]);
        for (TPillarAttribute box : {paCorSteel, paBSizeSteel, paHSizeSteel})
            steel->SetParamExprByCode(PillarSteelParamOf(box), "");
    }
    if (!Texts[paCorSteel].empty() || !Texts[paBSizeSteel].empty() || !Texts[paHSizeSteel].empty())
        steel->SetParamExprByCode("全部纵筋", "");
    // Runs after the blanking above, which would otherwise wipe the split texts. The total is
    // skipped because writing it again would undo its blanking.
    for (TPillarAttribute box : kSteelBoxes)
        if (box != paAllLongSteel && !Texts[box].empty())
            steel->SetParamExprByCode(PillarSteelParamOf(box), Texts[box]);
}

void ClearFormAttributes(IPillarAttributeForm& Form)
{
    TPillarAttributeTexts texts = Form.GetTexts();
    // A null set has no section, so this only blanks the fields and keeps the name.
    LoadPillarAttributes(nullptr, texts);
    Form.SetTexts(texts);
}

void LoadFormAttributes(IPillarAttributeForm& Form, std::string_view Label, const TCaComponentSet* Set)
{
    TPillarAttributeTexts texts = Form.GetTexts();
    texts[paName] = Label;
    LoadPillarAttributes(Set, texts);
    Form.SetTexts(texts);
}

// Splits at the first star: "400*500" gives B 400 and H 500. Without a star it answers false and
// leaves B and H untouched; a side that is no number becomes 0 and the answer is still true.
bool SplitSectionSize(std::string_view Size, double& B, double& H)
{
    const std::size_t star = Size.find('*');
    if (star == std::string_view::npos)
        return false;
    B = StrToFloatDef(Size.substr(0, star), 0);
    H = StrToFloatDef(Size.substr(star + 1), 0);
    return true;
}

} // namespace kvld
