#pragma once
// The paste failures a clipboard's callers gather: one message per kind of
// failure, each a fixed sentence followed by one line per object that failed.
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class TCaBaseClipBoardMsg : public TObject {
public:
    explicit TCaBaseClipBoardMsg(std::string Header) : FHeader(std::move(Header)) {}

    const std::string& GetHeader() const { return FHeader; }
    const std::vector<std::string>& GetLines() const { return FLines; }
    void AddLine(std::string_view Line) { FLines.emplace_back(Line); }
    void ClearLines() { FLines.clear(); }
    // The header, CR LF and the lines joined with CR LF; empty without lines.
    std::string GetText() const;

private:
    std::string FHeader;
    std::vector<std::string> FLines;
};

// Components that found no host ("宿主") at the paste position.
class TParasiticCompMsg : public TCaBaseClipBoardMsg {
public:
    TParasiticCompMsg() : TCaBaseClipBoardMsg("下列构件在粘贴位置没有找到宿主构件, 粘贴失败") {}
};

// Components that found no slab at the paste position.
class TBoardSteelCompMsg : public TCaBaseClipBoardMsg {
public:
    TBoardSteelCompMsg() : TCaBaseClipBoardMsg("下列构件在粘贴位置没有找到板构件, 粘贴失败") {}
};

// Owns its messages: a host message, then a slab message.
class TCaClipBoardMsgList : public TObject {
public:
    TCaClipBoardMsgList();

    int GetCount() const { return static_cast<int>(FItems.size()); }
    TCaBaseClipBoardMsg& GetItem(int Index) const { return *FItems.at(static_cast<std::size_t>(Index)); }
    // Adds Text to every message whose class is exactly MessageClass.
    void AddMessage(std::string_view Text, const std::type_info& MessageClass);
    void ClearMessages();
    // The messages' texts in list order joined with CR LF.
    std::string GetMessagesText() const;

private:
    std::vector<std::unique_ptr<TCaBaseClipBoardMsg>> FItems;
};
