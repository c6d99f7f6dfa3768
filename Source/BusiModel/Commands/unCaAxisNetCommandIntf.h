#pragma once
// What a command of the axis-net editor takes from the editor's frame before
// it starts: the editor's mediator and image proxy, and for the commands that
// create a net the name and rotation the new-net prompt gave.
#include <string_view>

class TCaAxisNetImageMediator;
class TCaAxisImageProxy;

class ICaAxisNetCommand {
public:
    virtual ~ICaAxisNetCommand() = default;
    virtual void SetMediator(TCaAxisNetImageMediator* Mediator) = 0;
    virtual void SetImageProxy(TCaAxisImageProxy* Proxy) = 0;
    // Commands that make no named net ignore it.
    virtual void SetNetInfo(std::string_view /*Name*/, double /*Rotation*/) {}
};
