#pragma once
// What the new component wizard "新<D>" decides: the word and colour of the
// digitizer type, the three kind lists from the project's catalogue, the
// checks of the name and kind on "下一步>" and of the edited template's name
// on "完成", and the working definition it fills (owned here until the board
// has taken its copy); or, on the library route, the definition made from a
// set of the system library and edited through its input parameters. The
// wizard window shows it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;
class TCaListParameterizeShape;
class TCaProject;
class TCaSysComponentSet;
class TCaTemplateComponent;
class TCaTemplateParamList;

namespace kvld {

class TNewDigitizerWizard {
public:
    // Project is the one the definition is made for (not owned; may be nil).
    explicit TNewDigitizerWizard(TCaProject* Project);
    ~TNewDigitizerWizard();
    TNewDigitizerWizard(const TNewDigitizerWizard&) = delete;
    TNewDigitizerWizard& operator=(const TNewDigitizerWizard&) = delete;

    // The name label's caption, which the duplicate-name message repeats.
    static constexpr std::string_view kNameCaption = "构件分类:";

    void SetDigitizerType(int Type);
    int GetDigitizerType() const { return FDigitizerType; }
    const std::string& GetWord() const { return FWord; }
    // The caption (and the first page's title) with every "<D>" made the word.
    std::string GetCaption() const { return FCaption; }

    // ---- The typed values of the first page ----
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    const std::string& GetDescription() const { return FDescription; }
    void SetDescription(std::string_view Value) { FDescription = Value; }
    // The colour edit's value, a BGR colour number.
    int GetColor() const { return FColor; }
    void SetColor(int Value) { FColor = Value; }

    // ---- The kind lists ----
    const std::vector<std::string>& GetSpecs() const { return FSpecs; }
    const std::vector<std::string>& GetCategories() const { return FCategories; }
    const std::vector<std::string>& GetSubClasses() const { return FSubClasses; }
    const std::string& GetSpec() const { return FSpec; }
    const std::string& GetCategory() const { return FCategory; }
    const std::string& GetSubClass() const { return FSubClass; }
    // cbbSpecChange: the categories and then the sub-classes are filled again.
    void cbbSpecChange(std::string_view Spec);
    // cbbCategoryChange: the sub-classes are filled again.
    void cbbCategoryChange(std::string_view Category);
    void cbbSubClassChange(std::string_view SubClass) { FSubClass = SubClass; }

    // "下一步>" on the first page: false (after the message) keeps the page;
    // true when the working definition is filled and the property page may show.
    bool WelcomePageNextButtonClick();
    bool IsPropertiesPageEnabled() const { return FPropertiesEnabled; }
    // "完成": the template's (possibly edited) name passes the same checks
    // and becomes the definition's name; false keeps the page.
    bool PropertiesPageFinishButtonClick();

    // ---- The library route ----
    // Makes the library definition from Set with the section Shape (not
    // owned; nil for none) as the set picker makes a project set, replacing
    // one made before; false (nothing kept) when it cannot be made.
    bool TakeLibrarySet(TCaSysComponentSet& Set, TCaListParameterizeShape* Shape);
    TCaComponentSet* GetLibrarySet() const { return FLibrarySet.get(); }
    // "完成" on the library's property page: the name typed in the tree
    // passes the first page's name checks, the tree is applied to the library
    // definition and that becomes the result; false keeps the page.
    bool LibraryPageFinishButtonClick(const std::string& TemplateName, TCaTemplateParamList* Tree);
    bool IsFromLibrary() const { return FFromLibrary; }

    TCaComponentSet* GetResultSet() const { return FFromLibrary ? FLibrarySet.get() : FSet.get(); }
    TCaTemplateComponent* GetResultTemplate() const;
    TCaProject* GetProject() const { return FProject; }

private:
    // The first entry, but the second when the first is "其它" and there are two.
    static std::string FirstChoice(const std::vector<std::string>& Names);
    void FillCategories();
    void FillSubClasses();
    // Rules 1 and 2 of the name for Set; the message shown on failure.
    bool CheckName(const std::string& Typed, const TCaComponentSet* Set) const;
    void FillWorkingSet();

    TCaProject* FProject;
    int FDigitizerType = 0;
    std::string FName;
    std::string FDescription;
    int FColor = 0;
    std::string FWord;
    std::string FCaption = "新<D>";
    std::vector<std::string> FSpecs;
    std::vector<std::string> FCategories;
    std::vector<std::string> FSubClasses;
    std::string FSpec;
    std::string FCategory;
    std::string FSubClass;
    bool FPropertiesEnabled = false;
    std::unique_ptr<TCaComponentSet> FSet;
    std::unique_ptr<TCaComponentSet> FLibrarySet;
    bool FFromLibrary = false;
};

} // namespace kvld
