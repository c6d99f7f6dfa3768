#pragma once
// The quota rule guide: which topic of the rule help explains the quota rules
// of a component category, a sub-class and a parameter. It is read once from
// "定额计算规则指引.xml" and never written; the help itself is the compiled
// help file beside it, opened at the topic.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TCaSumParamQuotaHelp {
    std::string Code;
    std::string Content;
};
struct TCaSubClassQuotaHelp {
    std::string Code;
    std::string Content;
    std::vector<TCaSumParamQuotaHelp> Params;
};
struct TCaCategoryQuotaHelp {
    std::string Code;
    std::string Content;
    std::vector<TCaSubClassQuotaHelp> SubClasses;
};

class TCaQuotaRuleHelp {
public:
    // A missing or broken file leaves an empty or partial guide.
    void Load(const std::filesystem::path& File);
    bool LoadFromText(std::string_view Xml);
    const std::vector<TCaCategoryQuotaHelp>& Categories() const { return FCategories; }

    // The deepest non-empty topic along the path that matches; codes compared
    // exactly, the first match wins.
    std::string FindTopic(std::string_view Category, std::string_view SubClass, std::string_view Param) const;
    // The help file, with "::" and the topic when there is one, goes to Open.
    // A missing help file is said, with its path, in an information box instead.
    void ShowHelp(std::string_view Category, std::string_view SubClass, std::string_view Param,
                  const std::function<bool(const std::string& Target)>& Open) const;
    // Closes every help window that ShowHelp's viewer opened; nothing before
    // the first help was shown.
    void CloseHelp() const;
    // Who closes the help windows: set by the viewer that opens them.
    void SetHelpCloser(std::function<void()> Close) { FCloseHelp = std::move(Close); }

    // The shipped guide and help file: "系统数据\计算规则\" of the program's data.
    static std::filesystem::path GuideFile();
    static std::filesystem::path HelpFile();

private:
    std::vector<TCaCategoryQuotaHelp> FCategories;
    std::function<void()> FCloseHelp;
};

namespace kvld {

// A help target "<file>::<topic>" as its file and its topic (empty without
// "::"); the file alone is what a program that opens files is given.
struct THelpTarget {
    std::filesystem::path File;
    std::string Topic;
};
THelpTarget SplitHelpTarget(std::string_view Target);

// The guide of the running program, read on first use.
TCaQuotaRuleHelp& GetQuotaRuleHelp();
} // namespace kvld
