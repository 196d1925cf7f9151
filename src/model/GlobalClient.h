#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "model/ControlCenter.h"
#include "net/MessageCode.h"
#include "net/ResultCode.h"
#include "net/SocketRequest.h"

namespace jinhua {

class ChargeManager;
class SocketClient;

/// The root object: it owns the server link, the account model and the payment front. Main thread only.
class GlobalClient {
public:
    /// The one instance, made on first use and again after `destroyInstance`.
    static GlobalClient* getInstance();
    /// Let the screens die first: a destructor that reached for the model afterwards would make a new one.
    static void destroyInstance();
    static bool hasInstance();

    GlobalClient();
    ~GlobalClient();

    SocketClient* getSocketClient() const { return socketClient_.get(); }
    ControlCenter* getControlCenter() const { return controlCenter_.get(); }
    ChargeManager* getChargeManager() const { return chargeManager_.get(); }

private:
    std::unique_ptr<SocketClient> socketClient_;
    std::unique_ptr<ControlCenter> controlCenter_;
    engine::Ref<ChargeManager> chargeManager_;
};

/// Shorthands for what the instance owns.
ControlCenter& controlCenter();
SocketClient& socketClient();
ChargeManager& chargeManager();

}  // namespace jinhua
