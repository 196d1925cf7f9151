#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The user agreement, a screenful to a page; opened from the registration and the help.
class CompanyAgreement : public Panel {
public:
    CompanyAgreement();
    static engine::Ref<CompanyAgreement> create() { return engine::make<CompanyAgreement>(); }

private:
    engine::Array pages_;
};

}  // namespace jinhua
