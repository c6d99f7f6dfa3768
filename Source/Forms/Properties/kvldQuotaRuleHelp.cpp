/*
 * Reads an XML guide of nested categories, sub-classes and parameters into a vector, and finds the
 * help topic for a path of three codes. Load and LoadFromText empty the vector and let a SAX
 * handler drive the reader, which appends items straight into it, so a parse that stops early
 * keeps what came before. FindTopic walks down the tree and falls back to the parent's topic;
 * ShowHelp joins that topic to the help file's path and hands the result to a caller's opener.
 * GetQuotaRuleHelp keeps one loaded guide for the current application context.
 */
#include "Forms/Properties/kvldQuotaRuleHelp.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>

namespace {

constexpr int kStopLoad = 2;

// Reads the whole guide on the root: element names in any case, attribute
// names exact. A "SubClassList" or "ParamList" empties the list it stands for;
// sub-classes inside a "SubClassList" keep no parameters.
class TGuideReader : public TObject, public ICaSAXElement {
public:
    explicit TGuideReader(std::vector<TCaCategoryQuotaHelp>& Categories) : FCategories(Categories) {}

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&) override
    {
        // Counts the element just opened, so the root has depth 1. EndElement takes the count back
        // last, after comparing it with the remembered depths.
        ++FDepth;
        // Code is required: without it the caller stops the load, and the item just appended stays
        // in the list. A missing Content is accepted.
        const auto read = [&](auto& Item) {
            if (!Attributes.TryGetValue("Code", Item.Code))
                return false;
            Attributes.TryGetValue("Content", Item.Content);
            return true;
        };
        // A category may be the root itself or lie up to two levels below it, but not inside an
        // open sub-class.
        if (kvld::SameText(Name, "Category") && FDepth <= 3 && FSubDepth == 0) {
            if (!read(FCategories.emplace_back()))
                return kStopLoad;
            FCategoryDepth = FDepth;
        } else if (FCategoryDepth && kvld::SameText(Name, "SubClassList") && FDepth == FCategoryDepth + 1) {
            FCategories.back().SubClasses.clear();
            FInSubClassList = true;
        } else if (FCategoryDepth && kvld::SameText(Name, "SubClass") &&
                   (FDepth == FCategoryDepth + 1 || (FInSubClassList && FDepth == FCategoryDepth + 2))) {
            if (!read(FCategories.back().SubClasses.emplace_back()))
                return kStopLoad;
            FSubDepth = FDepth;
            // Remembers which of the two places it was. A sub-class inside a list gets false here,
            // and the Param branches then pass over its children.
            FDirectSub = FDepth == FCategoryDepth + 1;
        } else if (FSubDepth && FDirectSub && kvld::SameText(Name, "ParamList") && FDepth == FSubDepth + 1) {
            FCategories.back().SubClasses.back().Params.clear();
            FInParamList = true;
        } else if (FSubDepth && FDirectSub && kvld::SameText(Name, "Param") &&
                   (FDepth == FSubDepth + 1 || (FInParamList && FDepth == FSubDepth + 2))) {
            if (!read(FCategories.back().SubClasses.back().Params.emplace_back()))
                return kStopLoad;
        }
        return saxContinue;
    }
    int EndElement(std::string_view Name, int&) override
    {
        // A remembered depth of 0 means that nothing is open. FDepth is at least 1 here, so 0
        // can't match by accident.
        if (FDepth == FSubDepth) {
            FSubDepth = 0;
            FInParamList = false;
        } else if (FDepth == FCategoryDepth) {
            FCategoryDepth = 0;
            FInSubClassList = false;
        } else if (kvld::SameText(Name, "ParamList")) {
            FInParamList = false;
        } else if (kvld::SameText(Name, "SubClassList")) {
            FInSubClassList = false;
        }
        --FDepth;
        return 0;
    }
    int Characters(std::string_view, std::string_view) override { return 0; }

private:
    std::vector<TCaCategoryQuotaHelp>& FCategories;
    int FDepth = 0;
    int FCategoryDepth = 0;
    int FSubDepth = 0;
    bool FDirectSub = false;
    bool FInSubClassList = false;
    bool FInParamList = false;
};

template <class T>
const T* FindCode(const std::vector<T>& Items, std::string_view Code)
{
    for (const T& item : Items)
        if (item.Code == Code)
            return &item;
    return nullptr;
}

} // namespace

void TCaQuotaRuleHelp::Load(const std::filesystem::path& File)
{
    // Emptied before the file is looked at, so a missing file leaves no topics from an earlier
    // load. The error-code overload reports a failed lookup as false instead of throwing.
    FCategories.clear();
    TGuideReader reader(FCategories);
    TCaSAXHandler handler(&reader);
    std::error_code error;
    if (std::filesystem::is_regular_file(File, error))
        handler.ParseFile(File);
}

bool TCaQuotaRuleHelp::LoadFromText(std::string_view Xml)
{
    FCategories.clear();
    TGuideReader reader(FCategories);
    TCaSAXHandler handler(&reader);
    return handler.ParseBuffer(Xml);
}

std::string TCaQuotaRuleHelp::FindTopic(std::string_view Category, std::string_view SubClass,
                                        std::string_view Param) const
{
    const TCaCategoryQuotaHelp* category = FindCode(FCategories, Category);
    if (!category)
        return {};
    std::string topic = category->Content;
    const TCaSubClassQuotaHelp* sub = FindCode(category->SubClasses, SubClass);
    if (!sub)
        return topic;
    std::string subTopic = sub->Content;
    // A parameter replaces the sub-class topic only when its own is not empty. With "a" on the
    // category, nothing on the sub-class and "c" on the parameter the answer is "c"; without a
    // matching parameter it is "a".
    if (const TCaSumParamQuotaHelp* param = FindCode(sub->Params, Param); param && !param->Content.empty())
        subTopic = param->Content;
    return subTopic.empty() ? topic : subTopic;
}

void TCaQuotaRuleHelp::ShowHelp(std::string_view Category, std::string_view SubClass, std::string_view Param,
                                const std::function<bool(const std::string& Target)>& Open) const
{
    const std::filesystem::path file = HelpFile();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        kvld::ShowInformation("没有找到规则帮助文件“" + file.string() + "”！");
        return;
    }
    std::string target = file.string();
    if (const std::string topic = FindTopic(Category, SubClass, Param); !topic.empty())
        target += "::" + topic;
    // An empty Open counts as a failed one: both end in the message with the full target.
    if (!Open || !Open(target))
        kvld::ShowInformation("规则帮助无法打开：“" + target + "”！");
}

void TCaQuotaRuleHelp::CloseHelp() const
{
    if (FCloseHelp)
        FCloseHelp();
}

std::filesystem::path TCaQuotaRuleHelp::GuideFile()
{
    return kvld::ProgramDataFolder() / "系统数据" / "计算规则" / "定额计算规则指引.xml";
}

std::filesystem::path TCaQuotaRuleHelp::HelpFile()
{
    return kvld::ProgramDataFolder() / "系统数据" / "计算规则" / "2005新定额说明.chm";
}

namespace kvld {

THelpTarget SplitHelpTarget(std::string_view Target)
{
    // A topic never holds "::", a path may not either: the first one splits.
    const std::size_t at = Target.find("::");
    if (at == std::string_view::npos)
        return {std::filesystem::path(Target), {}};
    // The 2 skips both colons: "x.chm::t" splits at 5 into "x.chm" and "t".
    return {std::filesystem::path(Target.substr(0, at)), std::string(Target.substr(at + 2))};
}

TCaQuotaRuleHelp& GetQuotaRuleHelp()
{
    // One guide per application context, read when it is first asked for.
    static std::unique_ptr<TCaQuotaRuleHelp> guide;
    static const void* owner = nullptr;
    // A change of context destroys the old guide, so a reference obtained earlier must not be kept
    // across it. A closer set on the old guide goes with it.
    if (const void* context = AppContext(); !guide || context != owner) {
        owner = context;
        guide = std::make_unique<TCaQuotaRuleHelp>();
        guide->Load(TCaQuotaRuleHelp::GuideFile());
    }
    return *guide;
}

} // namespace kvld
