/*
 * Gives each object its own token, cleared on destruction while Refs may still hold it, and makes
 * type names readable.
 */
#include "Engine/Core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace Engine {

Object::Object() : token_(std::make_shared<ObjectToken>()) { token_->object = this; }
Object::Object(const Object&) : Object() {}
Object::~Object() { token_->object = nullptr; }

std::string Object::TypeName() const { return Demangle(typeid(*this).name()); }

std::string Demangle(const char* mangled) {
  int status = 0;
  char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // A name that cannot be demangled is returned as it came.
  std::string result = (status == 0 && text) ? text : mangled;
  std::free(text);
  return result;
}

}  // namespace Engine
