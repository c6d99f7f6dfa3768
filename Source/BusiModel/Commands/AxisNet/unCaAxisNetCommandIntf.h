#pragma once
// What a command of the axis-net editor takes from the editor's frame before
// it starts: the editor's mediator and image proxy, and for the commands that
// create a net the name and rotation the new-net prompt gave.
#include <functional>
#include <string>
#include <string_view>

class TCaAxisNetImageMediator;
class TCaAxisImageProxy;

// The axis-number prompt, shown modally with the caption "轴号编辑": AxisNo
// comes in as the field's text and goes out as the trimmed typed number (which
// may be empty); true on OK.
using TCaAxisNoPrompt = std::function<bool(std::string& AxisNo)>;

class ICaAxisNetCommand {
public:
    virtual ~ICaAxisNetCommand() = default;
    virtual void SetMediator(TCaAxisNetImageMediator* Mediator) = 0;
    virtual void SetImageProxy(TCaAxisImageProxy* Proxy) = 0;
    // Commands that make no named net ignore it.
    virtual void SetNetInfo(std::string_view /*Name*/, double /*Rotation*/) {}
};
