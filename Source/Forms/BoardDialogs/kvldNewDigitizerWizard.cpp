/*
 * Builds a component set for a new digitizer, either from typed values or from a library set. The
 * constructor makes a working set with one template; choosing a discipline refills the categories,
 * which refills the subclasses. The welcome page validates the choices and FillWorkingSet writes
 * them into that set and template; the finish step then checks the name again, as it may have
 * changed on the property page. The library path keeps its own set in FLibrarySet and marks it as
 * the result when its page finishes.
 */
#include "Forms/BoardDialogs/kvldNewDigitizerWizard.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "Forms/ComponentSet/kvldProjectSetFromStore.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <algorithm>
#include <exception>

namespace kvld {

namespace {

constexpr std::string_view kOther = "其它";

// Copies the strings out, since the callers pass a local TStringList that is gone when they
// return.
std::vector<std::string> Names(const TStrings& Strings)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(Strings.Count()));
    for (int i = 0; i < Strings.Count(); ++i)
        names.push_back(Strings.Get(i));
    return names;
}

// Word views a string literal in LookOf, so a look can be returned and kept without owning the
// text.
struct TTypeLook {
    std::string_view Word;
    TColor32 Colour;
};

TTypeLook LookOf(int Type)
{
    switch (Type) {
    case DtPoint:
        return {"点", Color32(255, 69, 0)};
    case DtLines:
        return {"线", Color32(0, 0, 139)};
    case DtSegment:
        return {"线段", Color32(139, 0, 0)};
    case DtArea:
        return {"面积", Color32(0, 128, 0)};
    case DtNote:
        return {"便签", Color32(255, 255, 0)};
    default:
        return {"", Color32(0, 128, 0)};
    }
}

// "<D>" in any case becomes the word.
std::string WithWord(std::string_view Text, std::string_view Word)
{
    return ReplaceAll(Text, "<D>", Word, UpperCase(Text));
}

// The quantity "工程量" measures what the digitizer type draws: its points,
// its length or its area, in that parameter's unit.
void BindQuantityToShape(TCaTemplateComponent& Template, int Type)
{
    std::string_view measure;
    switch (Type) {
    case DtPoint:
        measure = "顶点数";
        break;
    case DtLines:
    case DtSegment:
        measure = "总线长";
        break;
    case DtArea:
        measure = "面积";
        break;
    // A note or an unknown type has no measure here, and its quantity keeps the expression it had.
    default:
        return;
    }
    TCaCompParamList* params = Template.GetParamList();
    TCaCompParam* quantity = params ? params->FindParamByCode("工程量") : nullptr;
    if (!quantity)
        return;
    // The brackets make the expression refer to the parameter by name: a line type gives "[总线长]".
    quantity->SetParamExpr("[" + std::string(measure) + "]");
    // The unit follows the measured parameter when the template has it; otherwise the expression
    // changes and the unit stays.
    if (TCaCompParam* source = params->FindParamByCode(measure))
        quantity->SetUnits(source->GetUnits());
}

} // namespace

// Without a project the three choice lists stay empty and the choices blank, yet the working set
// is still made, so the later steps have a set to work on.
TNewDigitizerWizard::TNewDigitizerWizard(TCaProject* Project) : FProject(Project)
{
    if (FProject) {
        TStringList specs;
        FProject->GetCompTypeList().GetCompSpecNames(specs);
        FSpecs = Names(specs);
    }
    FSpec = FirstChoice(FSpecs);
    FillCategories();
    FSet = MakeObject<TCaComponentSet>();
    auto made = MakeObject<TCaTemplateComponent>();
    made->GetParamList()->AddDefaultParams();
    // release() gives up ownership as the template enters the set; FillWorkingSet finds it again
    // as template 0.
    FSet->AddTemplate(made.release());
}

TNewDigitizerWizard::~TNewDigitizerWizard() = default;

// The catch-all entry is passed over when something else follows: "其它", "A" gives "A", "其它" alone
// gives itself, and an empty list gives an empty string.
std::string TNewDigitizerWizard::FirstChoice(const std::vector<std::string>& Names)
{
    if (Names.empty())
        return {};
    if (Names.front() == kOther && Names.size() >= 2)
        return Names[1];
    return Names.front();
}

void TNewDigitizerWizard::FillCategories()
{
    FCategories.clear();
    if (FProject) {
        TStringList categories;
        FProject->GetCompTypeList().GetCompCategoryNames(FSpec, categories);
        FCategories = Names(categories);
    }
    // The category must be chosen before FillSubClasses, which asks for the subclasses of FSpec
    // and FCategory together.
    FCategory = FirstChoice(FCategories);
    FillSubClasses();
}

void TNewDigitizerWizard::FillSubClasses()
{
    FSubClasses.clear();
    if (FProject) {
        TStringList subClasses;
        FProject->GetCompTypeList().GetCompSubClassNamesIn(FSpec, FCategory, subClasses);
        FSubClasses = Names(subClasses);
    }
    FSubClass = FirstChoice(FSubClasses);
}

void TNewDigitizerWizard::cbbSpecChange(std::string_view Spec)
{
    // Changing the discipline discards the category and subclass chosen before, as they belong to
    // the old one; cbbCategoryChange resets the subclass alone.
    FSpec = Spec;
    FillCategories();
}

void TNewDigitizerWizard::cbbCategoryChange(std::string_view Category)
{
    FCategory = Category;
    FillSubClasses();
}

void TNewDigitizerWizard::SetDigitizerType(int Type)
{
    FDigitizerType = Type;
    const TTypeLook look = LookOf(Type);
    FWord = look.Word;
    FColor = WinColor(look.Colour);
    // A note moves to the discipline "其它" when the list has it behind another entry, and this
    // refills the category and subclass as well.
    if (Type == DtNote) {
        const auto other = std::find(FSpecs.begin(), FSpecs.end(), kOther);
        if (other != FSpecs.end() && other != FSpecs.begin())
            cbbSpecChange(kOther);
    }
    FName = "新" + FWord;
    FCaption = WithWord("新<D>", FWord);
    // Must follow the note's change of discipline above, because the colour is looked up by the
    // category that change may have replaced.
    FColor = TCaColorBuild::GetColorByName(FCategory);
}

TCaTemplateComponent* TNewDigitizerWizard::GetResultTemplate() const
{
    TCaComponentSet* set = GetResultSet();
    return set ? set->GetCurrentTemplate() : nullptr;
}

// The trimmed name is what gets checked, so callers trim again before naming a set; otherwise " A"
// would pass as "A" and be stored with its blank. Without a project there is no list to search,
// and any name that is not blank passes.
bool TNewDigitizerWizard::CheckName(const std::string& Typed, const TCaComponentSet* Set) const
{
    const std::string name(TrimText(Typed));
    if (name.empty()) {
        ShowInformation("构件名称不能为空！");
        return false;
    }
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    TCaBluePrintMapToFloor* mapping = FProject ? FProject->GetCurMapToFloor() : nullptr;
    // Without a current floor mapping the path is empty and the search still runs with it.
    const std::string floorPath = mapping ? mapping->GetIDPath() : std::string();
    if (sets && sets->NameExistsOnFloor(Set, name, floorPath)) {
        ShowInformation(std::string(kNameCaption) + "“" + name + "”已经存在，请修改！");
        return false;
    }
    return true;
}

// The first failing check shows its message and stops, so the working set stays untouched until
// the name and all three classes are filled in. The property page is enabled after the set has
// been written.
bool TNewDigitizerWizard::WelcomePageNextButtonClick()
{
    if (!CheckName(FName, FSet.get()))
        return false;
    if (TrimText(FSpec).empty()) {
        ShowInformation("专业类别：不能为空，请补充！");
        return false;
    }
    if (TrimText(FCategory).empty()) {
        ShowInformation("构件大类：构件大类不能为空，请补充！");
        return false;
    }
    if (TrimText(FSubClass).empty()) {
        ShowInformation("构件小类：构件小类不能为空，请补充！");
        return false;
    }
    FillWorkingSet();
    FPropertiesEnabled = true;
    return true;
}

void TNewDigitizerWizard::FillWorkingSet()
{
    // An exception ends the filling but does not reach the caller, so the welcome page still moves
    // on. The name and classes are therefore written before the parameters that depend on the
    // type.
    try {
        TCaTemplateComponent* made = FSet->GetTemplate(0);
        if (!made)
            return;
        // The note's parameters are added first, so the lookups by code further down can find
        // them.
        if (FDigitizerType == DtNote)
            made->GetParamList()->AddNoteDefaultParams();
        const std::string name(TrimText(FName));
        made->ChangeName(name);
        made->SetNotes(FDescription);
        made->SetDescription(FDescription);
        FSet->SetName(name);
        FSet->SetColor(static_cast<std::uint32_t>(FColor));
        FSet->SetCompSpec(TrimText(FSpec));
        FSet->SetCompCategory(TrimText(FCategory));
        FSet->SetCompSubClass(TrimText(FSubClass));
        const auto type = static_cast<TDigitizerType>(FDigitizerType);
        // The template gets its type before the set is asked to select a template by that type.
        made->SetDigitizerType(type);
        FSet->SelectTemplateByDigitizerType(type);
        BindQuantityToShape(*made, FDigitizerType);
        // A type without a text leaves the parameter as it was instead of blanking it.
        if (TCaCompParam* kind = made->GetParamList()->FindParamByCode("数字化类型"))
            if (const std::string_view text = DigitizerTypeText(type); !text.empty())
                kind->SetParamExpr(text);
        // The parameter holds the same colour as the set, written as a decimal number: 255 becomes
        // "255".
        if (TCaCompParam* colour = made->GetParamList()->FindParamByCode("图形颜色"))
            colour->SetParamExpr(std::to_string(FColor));
    } catch (const std::exception&) {
        // What could be filled stays; the property page shows the rest as it is.
    }
}

bool TNewDigitizerWizard::PropertiesPageFinishButtonClick()
{
    TCaTemplateComponent* made = GetResultTemplate();
    // With no template there is no name to check, and the wizard may finish.
    if (!made)
        return true;
    // The name is read from the template rather than FName, because the property page edits the
    // template; the set's name is then brought into line with it.
    const std::string typed = made->GetName();
    if (!CheckName(typed, FSet.get()))
        return false;
    const std::string name(TrimText(typed));
    if (name != FSet->GetName())
        FSet->SetName(name);
    return true;
}

bool TNewDigitizerWizard::TakeLibrarySet(TCaSysComponentSet& Set, TCaListParameterizeShape* Shape)
{
    // The earlier choice is dropped before anything can fail, so a failed call leaves no old
    // library set behind. FFromLibrary stays false until the library page finishes.
    FFromLibrary = false;
    FLibrarySet.reset();
    if (!FProject)
        return false;
    // Kind 3, as the set picker sends for a set made from the library.
    FLibrarySet = MakeSetFromStore(*FProject, Set, Shape, 3);
    return FLibrarySet != nullptr;
}

bool TNewDigitizerWizard::LibraryPageFinishButtonClick(const std::string& TemplateName, TCaTemplateParamList* Tree)
{
    // The name is checked before the tree is applied, so a refused name leaves the library set as
    // it was and the user can try again.
    if (!FLibrarySet || !CheckName(TemplateName, FLibrarySet.get()))
        return false;
    if (Tree)
        FLibrarySet->ApplyTemplateParamList(Tree);
    // Named after the parameters are applied, so the typed name is the last one written.
    FLibrarySet->SetName(TrimText(TemplateName));
    FFromLibrary = true;
    return true;
}

} // namespace kvld
