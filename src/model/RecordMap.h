#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace jinhua {

/// Records by their own `key()`, in the order in which they were put: the order that the lists on screen
/// show. The maps are small (a bag, the tasks, the known players), so a lookup simply scans.
template <class T>
class RecordMap {
public:
    /// Null when there is none.
    T* find(int64_t key) const {
        for (const auto& record : records_) {
            if (record->key() == key) return record;
        }
        return nullptr;
    }

    /// Appends the record, in place of any that has its key.
    T* put(engine::Ref<T> record) {
        erase(record->key());
        return records_.emplace_back(std::move(record));
    }

    void erase(int64_t key) {
        eraseIf([key](const T& record) { return record.key() == key; });
    }
    /// `predicate` takes a `const T&`.
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        std::erase_if(records_, [&](const engine::Ref<T>& record) { return predicate(*record); });
    }
    void clear() { records_.clear(); }

    /// `predicate` takes a `const T&`.
    template <class Predicate>
    int countIf(Predicate predicate) const {
        int count = 0;
        for (const auto& record : records_) count += predicate(*record) ? 1 : 0;
        return count;
    }

    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }
    /// By position, not by key; null past the end.
    T* atPosition(size_t position) const {
        return position < records_.size() ? records_[position].get() : nullptr;
    }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<engine::Ref<T>> records_;
};

}  // namespace jinhua
