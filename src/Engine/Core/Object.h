#pragma once
// The identity shared by scene objects and components: a token that outlives
// the object and reads "gone" once the object is destroyed, so that references
// (Ref<T>) to a destroyed object read as empty instead of dangling.
#include <memory>
#include <string>

namespace Engine {

class Object;

struct ObjectToken {
  Object* object = nullptr;  // cleared when the object is destroyed
};

class Object {
 public:
  Object();
  // A copy is a new object: a fresh token, nothing else is shared.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False once the object has been destroyed (its memory may still exist until
  // the end of the frame).
  bool Alive() const { return token_->object != nullptr; }
  const std::shared_ptr<ObjectToken>& Token() const { return token_; }

  // The demangled C++ type name of the object, for messages ("Engine::Image").
  std::string TypeName() const;

 protected:
  void MarkGone() { token_->object = nullptr; }

 private:
  std::shared_ptr<ObjectToken> token_;
};

// The readable name of a C++ type from its mangled name.
std::string Demangle(const char* mangled);

}  // namespace Engine
