// An environment variable set for one test and put back as it was afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace jex_test {

class EnvSetting {
 public:
  // Sets `name` to `value`; a null value removes it.
  EnvSetting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvSetting() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  EnvSetting(const EnvSetting&) = delete;
  EnvSetting& operator=(const EnvSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;  // the value before, if there was one
};

}  // namespace jex_test
