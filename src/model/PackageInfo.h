#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "model/GameTypes.h"

namespace jinhua {

/// What `addPackage` does with the count of an item that is in the bag already.
enum PackageMode : int { PACKAGE_SET = 0, PACKAGE_ADD = 1 };

/// Empty for an unknown `ItemID`.
std::string itemName(int id);
/// The card (not gift pack) of that name.
std::optional<ItemID> cardItemByName(std::string_view name);

/// One kind of item in the bag.
class PackageInfo : public engine::Object {
public:
    static engine::Ref<PackageInfo> create(int id, int num);

    /// These two are the only writers of `ControlCenter::packageInfos`.
    static bool addPackage(int id, int count, int mode);
    /// The item leaves the bag when none is left.
    static void subPackage(int id, int count);

    int64_t key() const { return id_; }
    int getID() const { return id_; }
    void setID(int value) { id_ = value; }
    int getNum() const { return num_; }
    void setNum(int value) { num_ = value; }
    bool getIsUse() const { return isUse_; }
    void setIsUse(bool value) { isUse_ = value; }
    const std::string& getName() const { return name_; }
    void setName(std::string text) { name_ = std::move(text); }

private:
    int id_ = 0;
    int num_ = 0;
    bool isUse_ = false;
    std::string name_;
};

}  // namespace jinhua
