#pragma once

#include "engine/widgets/TableView.h"

namespace jinhua {

/// A list of names, for a scene that is pushed over another. No screen opens it.
class Users : public engine::Layer {
public:
    Users();
    static engine::Ref<Users> create() { return engine::make<Users>(); }

    void setUserQueue(std::vector<std::string> names);

private:
    static void backCallback();

    std::vector<std::string> userQueue_;
    engine::TableView* table_;
};

}  // namespace jinhua
