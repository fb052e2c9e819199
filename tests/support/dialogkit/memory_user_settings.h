#pragma once
// UserSettings held in memory, for tests: what a program wrote is read back, and a store
// that refuses writes stands for a read-only configuration folder.
#include <map>
#include <string>

#include "dialogkit/user_settings.h"

namespace dialogkit {

class MemoryUserSettings : public UserSettings {
  public:
    std::optional<std::u16string> read(std::string_view name) const override {
        const auto found = values_.find(std::string(name));
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    bool write(std::string_view name, std::u16string_view value) override {
        ++writes_;
        if (refuseWrites_ || !isUserSettingName(name)) return false;
        values_[std::string(name)] = std::u16string(value);
        return true;
    }

    bool replaceGroup(std::string_view prefix, const Group& group) override {
        ++writes_;
        for (const auto& [name, value] : group) {
            if (!inGroup(name, prefix) || !isUserSettingName(name)) return false;
        }
        if (refuseWrites_) return false;
        std::erase_if(values_,
                      [prefix](const auto& stored) { return inGroup(stored.first, prefix); });
        values_.insert(group.begin(), group.end());
        return true;
    }

    void refuseWrites(bool refuse) { refuseWrites_ = refuse; }
    // Every write asked for, refused ones included: a program that only reads asks none.
    int writes() const { return writes_; }
    const std::map<std::string, std::u16string>& values() const { return values_; }

  private:
    std::map<std::string, std::u16string> values_;
    bool refuseWrites_ = false;
    int writes_ = 0;
};

}  // namespace dialogkit
