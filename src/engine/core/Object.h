#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

// Root of every runtime object that can own listeners or be created by name.
// Objects live in std::shared_ptr; weak_from_this() is how the runtime holds
// them without keeping them alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The class name: the name it was created under (a registered class or a
  // library symbol), else the C++ class name without namespaces.
  const std::string& className() const;
  void setClassName(std::string name) { className_ = std::move(name); }

  // A strong reference, or null while the object is being constructed or is
  // not owned by a shared_ptr.
  std::shared_ptr<Object> strongRef() { return weak_from_this().lock(); }
  // Expires when the object is destroyed; usable even during construction.
  // Made when first asked for: most objects never need one.
  std::weak_ptr<const int> lifeToken() const {
    if (!life_) life_ = std::make_shared<const int>(0);
    return life_;
  }

  template <class T>
  std::shared_ptr<T> strongAs() {
    return std::dynamic_pointer_cast<T>(strongRef());
  }

 private:
  mutable std::string className_;
  mutable std::shared_ptr<const int> life_;
};

// The C++ name of a type without its namespaces (template arguments keep
// theirs): the class name of an object created under no other name.
std::string plainClassName(const std::type_info& type);

// Creates an object the way the runtime expects objects to be held.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
