#include "model/GlobalClient.h"

#include "engine/services/Http.h"
#include "net/SocketClient.h"
#include "platform/ChargeManager.h"

namespace jinhua {
namespace {

/// A plain pointer, so that a process that ends without `destroyInstance` does not take the instance apart
/// after the engine's own statics are gone.
GlobalClient* instance = nullptr;

}  // namespace

GlobalClient* GlobalClient::getInstance() {
    if (!instance) instance = std::make_unique<GlobalClient>().release();
    return instance;
}

void GlobalClient::destroyInstance() {
    std::unique_ptr<GlobalClient>(instance).reset();
    instance = nullptr;
}

bool GlobalClient::hasInstance() {
    return instance != nullptr;
}

GlobalClient::GlobalClient()
    : socketClient_(std::make_unique<SocketClient>(*this)),
      controlCenter_(std::make_unique<ControlCenter>()),
      chargeManager_(engine::make<ChargeManager>()) {}

GlobalClient::~GlobalClient() {
    socketClient_.reset();  // first, because its thread reads the model
    controlCenter_.reset();
    chargeManager_ = nullptr;
    engine::http::shutdown();
}

ControlCenter& controlCenter() {
    return *GlobalClient::getInstance()->getControlCenter();
}

SocketClient& socketClient() {
    return *GlobalClient::getInstance()->getSocketClient();
}

ChargeManager& chargeManager() {
    return *GlobalClient::getInstance()->getChargeManager();
}

}  // namespace jinhua
