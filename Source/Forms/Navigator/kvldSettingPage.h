#pragma once
// A settings page of the navigator takes the list it edits and the file it
// saves the list to when a project opens, and lets go of both when it closes.
#include <filesystem>

class TObject;

namespace kvld {

class ISettingPage {
public:
    // List or SecondList nullptr: the page has none; File empty: it saves nowhere.
    virtual void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) = 0;
    virtual void UnbindList() = 0;

protected:
    ~ISettingPage() = default;
};

} // namespace kvld
