/*
 * Decides start-up and caption matters for the main window without using widgets. The command-line
 * functions first extract a path and then classify it by extension. The version check reads the
 * stored form-UI version and, when it is missing or older, discards the user's saved form settings
 * and records the current version. The remaining functions supply the parameter pane's caption and
 * the message-box texts.
 */
#include "Forms/MainWindow/kvldMainWindowRules.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldTrash.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <algorithm>

namespace kvld {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionFile = "UserInterfaceVer.xml";

fs::path UserVersionFile(const fs::path& UserFolder) { return UserFolder / "系统数据" / kVersionFile; }

TXmlNode FindChild(const TXmlNode& Parent, std::string_view Name)
{
    const auto children = Parent.Children();
    const auto found = std::find_if(children.begin(), children.end(), [&](const TXmlNode& C) { return C.Name() == Name; });
    // An empty node stands for "not found", which CheckFormUIVersion tests before it adds the
    // element.
    return found == children.end() ? TXmlNode() : *found;
}

std::string VersionIn(const fs::path& File)
{
    TXmlDocument document;
    std::string version;
    if (document.LoadFromFile(File) && document.Root().Name() == "Root")
        FindChild(document.Root(), "FormUIVer").GetAttribute("Ver", version);
    return version;
}

} // namespace

fs::path CommandLineFile(const std::vector<std::string>& Arguments)
{
    if (Arguments.size() < 2)
        return {};
    const std::string& text = Arguments[1];
    // The cast matters for Chinese paths: where char is signed, their bytes are negative and would
    // count as blanks.
    const auto isBlank = [](char C) { return static_cast<unsigned char>(C) < 33; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    // The backward search stops at first, and base() turns its result into the position after the
    // last kept character. For a text of blanks alone both ends meet, and the path is empty.
    const auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), isBlank).base();
    if (first >= last)
        return {};
    std::error_code error;
    const fs::path file = fs::absolute(fs::path(std::string(first, last)), error);
    // If no absolute path can be formed, the trimmed text is used as it was given.
    return error ? fs::path(std::string(first, last)) : file;
}

TCommandLineFileKind ClassifyCommandLineFile(const fs::path& File)
{
    const std::string extension = File.extension().string();
    if (extension == ".ctf")
        return TCommandLineFileKind::MainFile;
    if (extension == ".KVL")
        return TCommandLineFileKind::Archive;
    return TCommandLineFileKind::None;
}

std::string StoredFormUIVersion(const fs::path& ShippedDataFolder, const fs::path& UserFolder)
{
    std::error_code error;
    const fs::path user = UserVersionFile(UserFolder);
    // A user file that exists decides alone, even without a version in it; the shipped file counts
    // only while the user has none.
    return VersionIn(fs::exists(user, error) ? user : ShippedDataFolder / "系统数据" / kVersionFile);
}

bool CheckFormUIVersion(const fs::path& ShippedDataFolder, const fs::path& UserFolder)
{
    const std::string version = StoredFormUIVersion(ShippedDataFolder, UserFolder);
    // Comparing as text works because the parts have fixed widths with leading zeros: "1.00.0006"
    // sorts before "1.00.0007". Dropping the zeros would break the order.
    if (!version.empty() && version >= kFormUIVersion)
        return false;
    std::error_code error;
    const fs::path settings = UserFolder / "系统数据" / "窗体控件数据";
    // Into the trash as the shell deletes; where the trash cannot take it the
    // stale settings must still go.
    if (fs::exists(settings, error) && !MoveToTrash(settings))
        fs::remove_all(settings, error);
    const fs::path file = UserVersionFile(UserFolder);
    TXmlDocument document;
    // A readable file with the expected root is kept and only its version changed; otherwise a new
    // document is started.
    if (!document.LoadFromFile(file) || document.Root().Name() != "Root")
        document.CreateRoot("Root");
    TXmlNode node = FindChild(document.Root(), "FormUIVer");
    if (!node)
        node = document.Root().AddChild("FormUIVer");
    node.SetAttribute("Ver", kFormUIVersion);
    fs::create_directories(file.parent_path());
    // Saved after the settings are removed, so a run that breaks off earlier finds the old version
    // and repeats the clean-up next time.
    document.SaveToFile(file);
    return true;
}

std::string CompSetPropCaption(TObject* Shown)
{
    // A null pointer fails both casts and so ends at the general caption.
    if (auto* definition = dynamic_cast<TCaComponentSet*>(Shown))
        return definition->GetName();
    if (auto* component = dynamic_cast<TCaComponent*>(Shown))
        return component->GetName() + "  (" + component->GetLocation() + ") ";
    return "构件参数";
}

void ReplaceStandardMessageTexts()
{
    SetMsgDlgButtonCaption(TMsgDlgBtn::mbOK, "确定(&Y)");
    SetMsgDlgButtonCaption(TMsgDlgBtn::mbCancel, "取消(&C)");
    SetMsgDlgButtonCaption(TMsgDlgBtn::mbYes, "是(&Y)");
    SetMsgDlgButtonCaption(TMsgDlgBtn::mbNo, "否(&N)");
    SetMsgDlgButtonCaption(TMsgDlgBtn::mbAbort, "中止(&A)");
    SetMsgDlgTypeCaption(TMsgDlgType::mtWarning, "警告！");
    SetMsgDlgTypeCaption(TMsgDlgType::mtError, "错误！");
    SetMsgDlgTypeCaption(TMsgDlgType::mtInformation, "信息");
    SetMsgDlgTypeCaption(TMsgDlgType::mtConfirmation, "询问");
}

} // namespace kvld
