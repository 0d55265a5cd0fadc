#pragma once

#include <memory>
#include <string>

namespace platform {

// A shared library opened at run time, closed again when the last copy of
// its handle goes. Its code stays mapped until the process ends, because
// objects it made (fonts, transfers, a started engine) may be released after
// the handle, during the process's own teardown.
class DynamicLibrary {
 public:
  // Opens a library by file name, searched as the loader searches, or fails
  // with "cannot load NAME: REASON".
  static std::unique_ptr<DynamicLibrary> open(const std::string& name, std::string& error);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Points `fn` at the library's function `symbol`; false with
  // "NAME lacks SYMBOL" when the library has none of that name.
  template <class F>
  bool bind(F& fn, const char* symbol, std::string& error) const {
    void* found = find(symbol, error);
    fn = reinterpret_cast<F>(found);
    return found != nullptr;
  }

 private:
  DynamicLibrary(void* handle, std::string name);
  void* find(const char* symbol, std::string& error) const;

  void* handle_;
  std::string name_;
};

}  // namespace platform
