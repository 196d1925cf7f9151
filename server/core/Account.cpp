/*
 * Builds the name that clients show for a guest, and takes used items out of the bag.
 */
#include "server/core/Account.h"

namespace server {

std::string Account::displayName() const {
    // A name of only the suffix stays as it is.
    if (name.size() <= kGuestSuffix.size() || !name.ends_with(kGuestSuffix)) return name;
    return std::string(kGuestPrefix) + name.substr(0, name.size() - kGuestSuffix.size());
}

bool Account::useItem(int item) {
    const auto found = bag.find(item);
    if (found == bag.end() || found->second < 1) return false;
    if (--found->second == 0) bag.erase(found);
    return true;
}

}  // namespace server
