/*
 * Moves pile-cap steel notations between a form's texts and the steel parameters of a section, and
 * hands out the form itself through a replaceable factory. Loading and storing branch on the same
 * layout text, so a key added to one branch usually needs its twin in the other. The factory sits
 * in one function-local static shared by setter and creator; installing another one changes only
 * the forms created afterwards.
 */
#include "BusiModel/Commands/PillarConversion/kvldZCTSteelInfo.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <utility>

namespace kvld {

namespace {

// Keeps the texts only: the command runs without the program's window.
class TTextOnlyZCTForm final : public IZCTSteelInfoForm {
public:
    // Drops only the mark and keeps the layout number in the texts, so a girder store skips "B"
    // until SetTexts brings the mark back.
    void Show() override
    {
        FShown = true;
        FTexts.HoopLayoutChosen = false;
    }
    void Hide() override { FShown = false; }
    bool IsShown() const override { return FShown; }
    // An empty name is the one thing refused; the bar notations are not looked at here.
    bool ValidateInput() override { return !FTexts.Name.empty(); }
    TZCTSteelTexts GetTexts() const override { return FTexts; }
    void SetTexts(const TZCTSteelTexts& Texts) override { FTexts = Texts; }

private:
    TZCTSteelTexts FTexts;
    bool FShown = false;
};

TZCTSteelInfoFormFactory& Factory()
{
    // Built on first use, so a factory can be installed during static initialisation without
    // depending on the order of source files.
    static TZCTSteelInfoFormFactory factory;
    return factory;
}

TCaListParameterizeShape* SectionOf(const TCaComponentSet& Set)
{
    // Null both for a set without a shape and for a shape of another kind; callers have to test
    // it.
    return dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
}

} // namespace

void SetZCTSteelInfoFormFactory(TZCTSteelInfoFormFactory Made) { Factory() = std::move(Made); }

std::unique_ptr<IZCTSteelInfoForm> CreateZCTSteelInfoForm(IZCTSteelInfoCommand& Command)
{
    // An empty factory and one that returns null both fall through to the text-only form, so the
    // caller always gets a form.
    if (const TZCTSteelInfoFormFactory& factory = Factory())
        if (std::unique_ptr<IZCTSteelInfoForm> made = factory(Command))
            return made;
    return std::make_unique<TTextOnlyZCTForm>();
}

void LoadZCTSteelTexts(const TCaComponentSet& Set, TZCTSteelTexts& Texts)
{
    // A missing template skips only the elevation, while a missing section or steel list ends the
    // load and keeps what was read before it.
    if (TCaTemplateComponent* current = Set.GetCurrentTemplate())
        if (TCaCompParamList* params = current->GetParamList())
            Texts.Ding = params->GetParamResultByCode("顶标高");
    TCaListParameterizeShape* section = SectionOf(Set);
    if (!section)
        return;
    if (TCaParameterizeShapeParamList* sizes = section->GetShapeParamList())
        sizes->GetParamResultByCode("h", Texts.Height);
    TCaCompSteelParamList* steel = section->GetSteelParamList();
    if (!steel)
        return;
    // The layout is an input here: it has to be in Texts before the call, and a text that is none
    // of the three loads no bars.
    if (Texts.Reinforcement == kBoardLayout) {
        steel->GetParamExprByCode("横向受力筋", Texts.Crosswise);
        steel->GetParamExprByCode("纵向受力筋", Texts.Lengthwise);
    } else if (Texts.Reinforcement == kRingLayout) {
        steel->GetParamExprByCode("环式横向受力筋", Texts.Crosswise);
        steel->GetParamExprByCode("环式纵向受力筋", Texts.Lengthwise);
    } else if (Texts.Reinforcement == kGirderLayout) {
        steel->GetParamExprByCode("上部受力筋", Texts.Top);
        steel->GetParamExprByCode("下部受力筋", Texts.Bottom);
        if (Texts.HoopEnabled)
            steel->GetParamExprByCode("箍筋", Texts.Hoop);
        steel->GetParamExprByCode("拉筋", Texts.TieBar);
        steel->GetParamExprByCode("肢数", Texts.Num);
        // HoopLayoutChosen is left alone, so loading a number does not by itself make the next
        // store write it back.
        steel->GetParamExprByCode("B", Texts.HoopLayoutNo);
    }
}

void StoreZCTSteelParams(const TZCTSteelTexts& Texts, TCaBaseParameterizeShape& Shape)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(&Shape);
    TCaCompSteelParamList* steel = section ? section->GetSteelParamList() : nullptr;
    if (!steel)
        return;
    // These three come before the branches, so they are stored even when the layout text matches
    // none of them.
    steel->SetParamExprByCode("肢数", Texts.Num);
    steel->SetParamExprByCode("配筋形式", Texts.Reinforcement);
    steel->SetParamExprByCode("侧面受力筋", Texts.SideBar);
    // Keys of the other layouts are not cleared: after a change from board to ring the board bars
    // keep their former expressions.
    if (Texts.Reinforcement == kBoardLayout) {
        steel->SetParamExprByCode("横向受力筋", Texts.Crosswise);
        steel->SetParamExprByCode("纵向受力筋", Texts.Lengthwise);
    } else if (Texts.Reinforcement == kRingLayout) {
        steel->SetParamExprByCode("环式横向受力筋", Texts.Crosswise);
        steel->SetParamExprByCode("环式纵向受力筋", Texts.Lengthwise);
    } else if (Texts.Reinforcement == kGirderLayout) {
        steel->SetParamExprByCode("上部受力筋", Texts.Top);
        steel->SetParamExprByCode("下部受力筋", Texts.Bottom);
        if (Texts.HoopEnabled)
            steel->SetParamExprByCode("箍筋", Texts.Hoop);
        steel->SetParamExprByCode("拉筋", Texts.TieBar);
        if (Texts.HoopLayoutChosen)
            steel->SetParamExprByCode("B", Texts.HoopLayoutNo);
    }
}

} // namespace kvld
